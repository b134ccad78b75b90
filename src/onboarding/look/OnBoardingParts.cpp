/*
 * Builds the nodes the onboarding screens are made of. AddScreenColumn lays out the backdrop, a
 * shadow and the column, and the other Add functions hang captions, buttons and the header on the
 * node they are given. Positions are measured from the parent's top or bottom centre with y
 * pointing up, so distances downwards are negated. Children are added from back to front, because
 * later siblings draw above earlier ones.
 */
#include "onboarding/look/OnBoardingParts.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenRunner.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/components/AnimateButton.h"
#include "ui/components/animations/ComponentFadeAnimation.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

namespace mibble::onboarding {

namespace theme = ui::theme;

namespace {

// The middle of the header's row, not its upper edge: a button 56 high spans 16 to 72 below the
// column's top.
constexpr float kHeaderTop = 44;
constexpr float kTrackWidth = 220;
constexpr float kTrackHeight = 14;

// Takes y downwards from the parent's top and flips it for the anchor: an offset of {0, 44}
// becomes {0, -44}.
engine::RectTransform& TopRect(engine::Node& parent, std::string name, glm::vec2 offset, glm::vec2 size)
{
    return ui::AddRect(parent, std::move(name), {0.5f, 1}, {offset.x, -offset.y}, size);
}

ui::components::AnimateButton& IconButton(engine::Node& parent, const ScreenLook& look, const char* name, const char* icon, glm::vec2 offset)
{
    auto& rect = TopRect(parent, name, offset, {56, 56});
    auto& picture = rect.GetNode().Add<engine::Picture>();
    picture.SetSprite(look.kit.pictures.Load(std::string("art/ui/") + icon, 2));
    picture.SetColor(theme::colors::Ink);
    // A small arrow with a finger-sized touch.
    picture.SetRaycastPadding(24);
    rect.GetNode().Add<engine::Button>().SetTarget(&picture);
    return rect.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.15f, 0.15f));
}

} // namespace

ScreenLook LookOf(engine::Container& container, const char* asker)
{
    return {container.Resolve<ui::ScreenKit>({}, asker), container.Resolve<engine::TweenRunner>({}, asker)};
}

ui::components::AnimateButton& AddTextButton(engine::Node& parent, const ScreenLook& look, const std::string& name, const std::string& caption,
    glm::vec2 offset)
{
    auto& rect = ui::AddRect(parent, name, {0.5f, 0}, offset, {240, 56}).GetNode();
    auto& text = ui::AddText(rect, look.kit, caption, theme::type::Caption, theme::colors::Ink);
    // The caption is the only graphic here, so it has to take the touch itself; the padding widens
    // the area around it.
    text.SetRaycastTarget(engine::RaycastTarget::Yes);
    text.SetRaycastPadding(16);
    rect.Add<engine::Button>().SetTarget(&text);
    return rect.Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.1f, 0.1f));
}

engine::Node& AddScreenColumn(engine::Node& parent, const ScreenLook& look, const std::string& name)
{
    auto& root = ui::AddFill(parent, name).GetNode();
    ui::AddBackdrop(root, look.kit, kScreenBackdrop);
    auto& shade = root.AddChild("ColumnShadow").Add<engine::RectTransform>();
    // Anchored to the parent's bottom and top at its centre, so the height follows the window
    // while the width stays fixed.
    shade.SetAnchors({0.5f, 0}, {0.5f, 1});
    // Twelve wider than the column, 452 against 440, so six units show on each side.
    shade.SetSizeDelta({kColumnWidth + 12, 0});
    shade.GetNode().Add<engine::Picture>().SetColor(theme::shadows::Card);
    auto& column = root.AddChild("Column").Add<engine::RectTransform>();
    column.SetAnchors({0.5f, 0}, {0.5f, 1});
    column.SetSizeDelta({kColumnWidth, 0});
    column.GetNode().Add<engine::Picture>().SetColor(theme::colors::Cream);
    // What slides between questions stays inside the column.
    column.GetNode().Add<engine::RectMask>();
    // Each screen comes in softly over the one before.
    column.GetNode().Add<engine::CanvasGroup>();
    auto& fade = column.GetNode().Add<ui::components::ComponentFadeAnimation>(look.tweens);
    fade.duration = 0.25f;
    fade.ease = engine::Ease::OutCubic;
    return column.GetNode();
}

Pill AddPill(engine::Node& parent, const ScreenLook& look, const std::string& name, const std::string& caption, glm::vec2 offset,
    glm::vec2 size, engine::Color plate, engine::Color ink)
{
    auto& rect = ui::AddRect(parent, name, {0.5f, 0}, offset, size);
    // The shadow is the first child, so the plate covers all but the part its offset pushes out.
    auto& shadow = ui::AddRect(rect.GetNode(), "Shadow", {0.5f, 0.5f}, theme::shadows::CardOffset * 0.5f, size);
    theme::AddPlate(shadow.GetNode(), look.kit.pictures, theme::shadows::Card, size.y / 2).SetRaycastTarget(engine::RaycastTarget::No);
    auto& face = ui::AddFill(rect.GetNode(), "Plate");
    auto& picture = theme::AddPlate(face.GetNode(), look.kit.pictures, plate, size.y / 2);
    auto& button = rect.GetNode().Add<engine::Button>();
    button.SetTarget(&picture);
    auto& animate = rect.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.06f, 0.06f));
    // Leaves 14 units at each side and 6 above and below, then lifts the box by 2: a 300 by 64
    // pill gets a 272 by 52 caption.
    auto& label = ui::AddRect(rect.GetNode(), "Caption", {0.5f, 0.5f}, {0, 2}, size - glm::vec2(28, 12));
    auto& text = ui::AddText(label.GetNode(), look.kit, caption, theme::type::Body, ink);
    return {button, animate, picture, text};
}

Header AddHeader(engine::Node& column, const ScreenLook& look, WithBack back, WithSkip skip)
{
    // The buttons stay null unless asked for, so callers must check them; the progress bar is
    // always made.
    Header header;
    if (back == WithBack::Yes)
        header.back = &IconButton(column, look, "BackButton", "icon-back", {-kColumnWidth / 2 + 40, kHeaderTop});
    auto& track = TopRect(column, "Progress", {0, kHeaderTop}, {kTrackWidth, kTrackHeight});
    theme::AddPlate(track.GetNode(), look.kit.pictures, theme::colors::Track, kTrackHeight / 2);
    auto& fill = ui::AddFill(track.GetNode(), "Fill");
    auto& bar = theme::AddPlate(fill.GetNode(), look.kit.pictures, theme::colors::Plum, kTrackHeight / 2);
    // Progress is shown by how much of the bar is drawn, while its rect keeps the size of the
    // track.
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    header.progressFill = &bar;
    header.progressTrack = &track.GetNode();
    if (skip == WithSkip::Yes) {
        // Centred at 220 - 52 = 168 and 84 wide, it covers 126 to 210 and stays clear of the
        // track, which ends at 110.
        auto& rect = TopRect(column, "SkipButton", {kColumnWidth / 2 - 52, kHeaderTop}, {84, 56});
        auto& label = ui::AddText(rect.GetNode(), look.kit, "Skip", theme::type::Caption, theme::colors::Ink);
        label.SetRaycastTarget(engine::RaycastTarget::Yes);
        label.SetRaycastPadding(20);
        rect.GetNode().Add<engine::Button>().SetTarget(&label);
        header.skip = &rect.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.1f, 0.1f));
    }
    return header;
}

engine::Label& AddCaption(engine::Node& column, const ScreenLook& look, const std::string& name, const std::string& text, float top,
    float height, float size, engine::Color color)
{
    // The rect is placed by its middle: top 100 with height 60 gives y -130, covering 100 to 160.
    // The width of 376 leaves 32 at each side.
    auto& rect = ui::AddRect(column, name, {0.5f, 1}, {0, -top - height / 2}, {kColumnWidth - 64, height});
    auto& label = ui::AddText(rect.GetNode(), look.kit, text, size, color);
    label.SetWrap(engine::TextWrap::Words);
    label.SetSizing(engine::TextSize::ShrinkToFit, size * 0.5f, size);
    return label;
}

engine::Animator& AddColumnMibble(engine::Node& column, const ScreenLook& look, float feet, float height)
{
    // A rect without size that only marks the line of the feet; the height goes to AddMibble.
    auto& stand = ui::AddRect(column, "Mibble", {0.5f, 1}, {0, -feet}, {0, 0});
    return ui::AddMibble(stand.GetNode(), look.kit, height);
}

} // namespace mibble::onboarding
