/*
 * Builds the loading screen: a backdrop, Mibble on the left and a card on the right with title,
 * tagline, progress bar and status line. The screen component is added to the root first, and
 * Construct gives it the bar, label and animator once they exist. Positions hang on fractions of
 * the parent, so the two halves keep their places as the width changes.
 */
#include "ui/screens/loading/LoadScreenTemplate.h"

#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/loading/LoadScreen.h"
#include "ui/screens/loading/SoftProgressBar.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace mibble::ui {

namespace {
constexpr glm::vec2 kCardSize{460, 330};
constexpr float kBarWidth = 360;
constexpr float kMibbleHeight = 340;
} // namespace

LoadScreen& BuildLoadScreen(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ScreenKit>({}, "LoadScreen");
    auto& root = AddFill(parent, "LoadScreen").GetNode();
    auto& screen = root.Add<LoadScreen>(container.Resolve<engine::SignalBus>({}, "LoadScreen"));

    AddBackdrop(root, kit, "meadow");

    // Mibble stands on the grass left of the card, on every screen shape.
    auto& stand = AddRect(root, "Mibble", {0.3f, 0}, {0, 150}, {0, 0}).GetNode();
    engine::Animator& mibble = AddMibble(stand, kit, kMibbleHeight);

    // Uses the card's anchor, size and 10 unit lift plus the shadow offset, so a change to the
    // card's placement must be made here too. It is added before the card in order to lie behind
    // it.
    auto& shadow = AddRect(root, "CardShadow", {0.68f, 0.5f}, glm::vec2(0, 10) + theme::shadows::CardOffset, kCardSize);
    theme::AddPlate(shadow.GetNode(), kit.pictures, theme::shadows::Card, theme::radii::Plate);
    auto& card = AddRect(root, "Card", {0.68f, 0.5f}, {0, 10}, kCardSize).GetNode();
    theme::AddPlate(card, kit.pictures, theme::colors::Cream, theme::radii::Plate);

    auto& title = AddRect(card, "Title", {0.5f, 1}, {0, -80}, {400, 90}).GetNode();
    AddText(title, kit, "Mibble", theme::type::Title * 1.25f, theme::colors::Plum);
    auto& tagline = AddRect(card, "Tagline", {0.5f, 1}, {0, -150}, {400, 44}).GetNode();
    AddText(tagline, kit, "Letters, numbers and words to play with", theme::type::Caption, theme::colors::Ink);

    auto& track = AddRect(card, "Progress", {0.5f, 0}, {0, 120}, {kBarWidth, theme::sizes::ProgressBarHeight});
    theme::AddPlate(track.GetNode(), kit.pictures, theme::colors::Track, theme::sizes::ProgressBarHeight / 2);
    auto& fill = track.GetNode().AddChild("Fill").Add<engine::RectTransform>();
    // Both anchors sit on the track's left edge, so the fill takes its height from the track but
    // not its width. With the pivot on the left as well, widening it moves only the right end.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    theme::AddPlate(fill.GetNode(), kit.pictures, theme::colors::Plum, theme::sizes::ProgressBarHeight / 2);
    // A light band along the top of the fill, as on the pack's buttons.
    auto& shine = fill.GetNode().AddChild("Shine").Add<engine::RectTransform>();
    shine.SetAnchors({0, 0.55f}, {1, 0.85f});
    // Insets the band by 10 at each end, clear of the fill's rounded corners: a full 360 wide fill
    // carries a 340 wide band that grows and shrinks with it.
    shine.SetOffsets({10, 0}, {-10, 0});
    theme::AddPlate(shine.GetNode(), kit.pictures, theme::colors::White.WithAlpha(0.3f), 4);
    auto& bar = track.GetNode().Add<SoftProgressBar>(track, fill);

    auto& status = AddRect(card, "Status", {0.5f, 0}, {0, 54}, {400, 76}).GetNode();
    // Left empty here because Construct writes the first status text.
    auto& statusText = AddText(status, kit, "", theme::type::Caption, theme::colors::Ink);

    screen.Construct({bar, statusText, &mibble});
    return screen;
}

navigation::ScreenTemplate LoadScreenTemplate()
{
    return navigation::MakeScreenTemplate<LoadScreen>("LoadScreen", navigation::Poolable::No, BuildLoadScreen);
}

} // namespace mibble::ui
