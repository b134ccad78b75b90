/*
 * Builds the age gate's node tree and wires it into one screen component. Small helpers each make
 * a key, a cell or the close button and return the component the gate needs, and BuildAgeAlert
 * gathers those pointers into a Keypad. The gate goes on the frame's root first, the visuals are
 * laid out under the frame's content, and the two Construct calls then hand the parts over. Those
 * calls must come before the gate starts, since its start-up subscribes to the keys and may shift
 * the texts and cells it was given.
 */
#include "ui/screens/age_gate/AgeAlertTemplate.h"

#include "services/timers/LocalClock.h"

#include "ui/components/AnimateButton.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/age_gate/AgeAlertScreen.h"
#include "ui/screens/age_gate/Keypad.h"
#include "ui/screens/modals/ModalFrame.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include "analytics/service/IAnalyticsService.h"
#include "services/saving/ISavingService.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

namespace mibble::ui::age_gate {

namespace {

constexpr glm::vec2 kPopupSize{900, 560};
constexpr float kKey = 96;
constexpr float kKeyGap = 16;
constexpr glm::vec2 kCell{88, 108};
constexpr float kCellGap = 16;
// The left column's centre and the pad's, from the popup's centre. The texts and cells are placed for a tall
// screen, with Mibble above them; a short screen hides Mibble and lifts them into the middle.
constexpr float kTextColumn = -215;
constexpr float kPadColumn = 200;

// Makes the body shared by digit and icon keys: a square plate that is both the button's target
// and its click area. The shadow ignores raycasts so that it never takes a click meant for the
// face.
engine::Button& Key(engine::Node& parent, const ScreenKit& kit, engine::TweenRunner& tweens, const std::string& name, glm::vec2 at)
{
    auto& rect = AddRect(parent, name, {0.5f, 0.5f}, at, {kKey, kKey});
    auto& shadow = AddRect(rect.GetNode(), "Shadow", {0.5f, 0.5f}, theme::shadows::CardOffset * 0.6f, {kKey, kKey});
    theme::AddPlate(shadow.GetNode(), kit.pictures, theme::shadows::Card, 28).SetRaycastTarget(engine::RaycastTarget::No);
    auto& face = theme::AddPlate(rect.GetNode(), kit.pictures, theme::colors::PlumTint, 28);
    // Half the gap on each side: 96 + 2 * 8 = 112, exactly the distance between key centres, so
    // the click areas of neighbouring keys meet without overlapping.
    face.SetRaycastPadding(kKeyGap / 2);
    auto& button = rect.GetNode().Add<engine::Button>();
    button.SetTarget(&face);
    rect.GetNode().Add<components::AnimateButton>(tweens, glm::vec2(0.1f, 0.1f));
    return button;
}

DigitButton& DigitKey(engine::Node& pad, const ScreenKit& kit, engine::TweenRunner& tweens, int digit, glm::vec2 at)
{
    auto& button = Key(pad, kit, tweens, "Key" + std::to_string(digit), at);
    auto& label = AddRect(button.GetNode(), "Digit", {0.5f, 0.5f}, {0, 4}, {kKey, kKey}).GetNode();
    AddText(label, kit, std::to_string(digit), theme::type::Title * 0.8f, theme::colors::Ink);
    // DigitButton sits on the same node as the engine button it listens to, and it is what turns a
    // plain click into a digit for the gate.
    return button.GetNode().Add<DigitButton>(digit, button);
}

engine::Button& IconKey(engine::Node& pad, const ScreenKit& kit, engine::TweenRunner& tweens, const char* name, const char* icon, glm::vec2 at)
{
    auto& button = Key(pad, kit, tweens, name, at);
    auto& glyph = AddRect(button.GetNode(), "Icon", {0.5f, 0.5f}, {0, 2}, glm::vec2(kKey * 0.5f)).GetNode().Add<engine::Picture>();
    glyph.SetSprite(kit.pictures.Load(std::string("art/ui/") + icon, 2));
    // The picture lies over the key's face, so it must let raycasts through for the key to be
    // clickable in its middle.
    glyph.SetRaycastTarget(engine::RaycastTarget::No);
    return button;
}

DigitInput& Cell(engine::Node& row, const ScreenKit& kit, int index)
{
    // Centres four cells on the row: cells are 88 + 16 = 104 apart, so indexes 0 to 3 land at
    // -156, -52, 52 and 156. The 1.5 is the middle of those indexes and has to change if the
    // number of cells does.
    float x = (float(index) - 1.5f) * (kCell.x + kCellGap);
    auto& cell = AddRect(row, "Cell" + std::to_string(index), {0.5f, 0.5f}, {x, 0}, kCell).GetNode();
    theme::AddPlate(cell, kit.pictures, theme::colors::White, 24).SetRaycastTarget(engine::RaycastTarget::No);
    auto& label = AddRect(cell, "Digit", {0.5f, 0.5f}, {0, 6}, kCell).GetNode();
    auto& text = AddText(label, kit, "", theme::type::Title, theme::colors::Ink);
    // A plum bar under a filled cell; an empty one shows a quiet track instead.
    auto& track = AddRect(cell, "Track", {0.5f, 0}, {0, 18}, {kCell.x - 36, 8}).GetNode();
    theme::AddPlate(track, kit.pictures, theme::colors::Track, 4).SetRaycastTarget(engine::RaycastTarget::No);
    // Same place and size as the track and added after it, so the visible stroke covers the track.
    // DigitInput's constructor hides the stroke, which leaves the track showing in a new cell.
    auto& stroke = AddRect(cell, "Stroke", {0.5f, 0}, {0, 18}, {kCell.x - 36, 8}).GetNode();
    theme::AddPlate(stroke, kit.pictures, theme::colors::Plum, 4).SetRaycastTarget(engine::RaycastTarget::No);
    return cell.Add<DigitInput>(text, stroke);
}

engine::Button& CloseButton(engine::Node& popup, const ScreenKit& kit, engine::TweenRunner& tweens)
{
    constexpr float kSize = 84;
    // Hangs from the popup's top right corner, so it stays there if kPopupSize changes. With a
    // radius of 42 and a centre 46 in from both edges, the disc keeps 4 units of margin.
    auto& rect = AddRect(popup, "Close", {1, 1}, {-46, -46}, {kSize, kSize});
    // A corner radius of half the size turns the square plate into a circle.
    auto& disc = theme::AddPlate(rect.GetNode(), kit.pictures, theme::colors::CoralTint, kSize / 2);
    disc.SetRaycastPadding(20);
    auto& button = rect.GetNode().Add<engine::Button>();
    button.SetTarget(&disc);
    rect.GetNode().Add<components::AnimateButton>(tweens, glm::vec2(0.12f, 0.12f));
    auto& glyph = AddRect(rect.GetNode(), "Icon", {0.5f, 0.5f}, {0, 0}, glm::vec2(kSize * 0.45f)).GetNode().Add<engine::Picture>();
    glyph.SetSprite(kit.pictures.Load("art/ui/icon-close", 2));
    glyph.SetRaycastTarget(engine::RaycastTarget::No);
    return button;
}

AgeAlertScreen& BuildAgeAlert(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ScreenKit>({}, "AgeAlertScreen");
    auto& tweens = container.Resolve<engine::TweenRunner>({}, "AgeAlertScreen");
    ModalFrame frame = AddModalFrame(parent, "AgeAlertScreen", kit, tweens, kPopupSize);
    // The threshold is read from the container passed to this build, where a context decorator may
    // have bound it, and is fixed for the life of the gate.
    auto& gate = frame.root.Add<AgeAlertScreen>(tweens, container.Resolve<services::timers::LocalClock>({}, "AgeAlertScreen").now, &kit.display,
                                                BaseAgeAlert::ThresholdFrom(container),
                                                container.Resolve<services::saving::ISavingService>({}, "AgeAlertScreen"),
                                                container.Resolve<analytics::IAnalyticsService>({}, "AgeAlertScreen"),
                                                container.Resolve<engine::SignalBus>({}, "AgeAlertScreen"));
    engine::Node& content = frame.content;
    BaseAgeAlert::Keypad keypad;

    // The node has no size because Mibble is placed by the feet on its origin. Standing at 60 and
    // 170 tall, Mibble reaches 230, under the popup's top edge at 280.
    auto& mibble = AddRect(content, "Mibble", {0.5f, 0.5f}, {kTextColumn, 60}, {0, 0}).GetNode();
    AddMibble(mibble, kit, 170);
    keypad.mibble = &mibble;
    auto& title = AddRect(content, "Title", {0.5f, 0.5f}, {kTextColumn, -20}, {420, 70});
    AddText(title.GetNode(), kit, "Grown-ups only", theme::type::Heading * 1.1f, theme::colors::Plum);
    auto& question = AddRect(content, "Question", {0.5f, 0.5f}, {kTextColumn, -78}, {420, 46});
    AddText(question.GetNode(), kit, "Please type the year you were born", theme::type::Body * 0.9f, theme::colors::Ink);
    // Title and question rise by kShiftTexts on a short screen: -20 becomes 85 and -78 becomes 27.
    // The title then takes the room Mibble stood in, which is why the same step hides Mibble.
    keypad.texts = {&title, &question};

    auto& row = AddRect(content, "Cells", {0.5f, 0.5f}, {kTextColumn, -196}, {4 * kCell.x + 3 * kCellGap, kCell.y});
    // Cells go in from left to right, and this order is the order in which the gate fills them and
    // reads the year back.
    for (int i = 0; i < 4; ++i)
        keypad.digitInputs[std::size_t(i)] = &Cell(row.GetNode(), kit, i);
    // Only the row is moved on a short screen, from -196 to -76; the cells are its children and
    // follow.
    keypad.shiftObject = {&row};

    auto& pad = AddRect(content, "Keypad", {0.5f, 0.5f}, {kPadColumn, 0}, {3 * kKey + 2 * kKeyGap, 4 * kKey + 3 * kKeyGap}).GetNode();
    const float pitch = kKey + kKeyGap;
    for (int digit = 1; digit <= 9; ++digit) {
        // Three columns and four rows around the pad's centre, with 1 at the top left. Digit 1
        // gives (-112, 168), 5 gives (0, 56) and 9 gives (112, -56).
        glm::vec2 at{float((digit - 1) % 3 - 1) * pitch, (1.5f - float((digit - 1) / 3)) * pitch};
        keypad.digitButtons.push_back(&DigitKey(pad, kit, tweens, digit, at));
    }
    // Zero does not fit the formula above, so it is placed by hand in the middle of the fourth
    // row, with erase to its right at the same height.
    keypad.digitButtons.push_back(&DigitKey(pad, kit, tweens, 0, {0, -1.5f * pitch}));
    keypad.eraseButton = &IconKey(pad, kit, tweens, "Erase", "icon-back", {pitch, -1.5f * pitch});

    frame.parts.closeButtons = {&CloseButton(content, kit, tweens)};
    gate.Construct(frame.parts);
    gate.ConstructKeypad(std::move(keypad));
    return gate;
}

} // namespace

navigation::ScreenTemplate AgeAlertTemplate()
{
    // Nothing in the gate puts its pass flag or its completed result back, so each showing needs a
    // newly built screen.
    return navigation::MakeScreenTemplate<AgeAlertScreen>("AgeAlertScreen", navigation::Poolable::No, BuildAgeAlert);
}

} // namespace mibble::ui::age_gate
