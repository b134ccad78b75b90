/*
 * Builds the node trees of the two permission screens and registers a template for each. Both
 * builders work in the same way: they take the shared look from the container, lay out a column,
 * collect pointers to the parts that must react or change, and add the screen component last. The
 * services are resolved from the container at that last step, so the screens themselves never look
 * anything up. Texts that depend on the child or on the chosen time are created empty here and
 * belong to the screen.
 */
#include "onboarding/permission/PermissionTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/look/OnBoardingParts.h"
#include "onboarding/permission/PermissionScreens.h"
#include "onboarding/widgets/PickerTemplates.h"
#include "services/notification/INotificationService.h"
#include "services/permissions/IPermissionService.h"
#include "ui/components/AnimateButton.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <array>

namespace mibble::onboarding {

namespace theme = ui::theme;
namespace colors = ui::theme::colors;
using navigation::MakeScreenTemplate;
using navigation::Poolable;
using services::notification::ReminderDayOfWeekFlag;

namespace {

// Shared by the allow, set and microphone "Not now" pills, so changing it resizes all three.
constexpr glm::vec2 kPillSize{360, 76};

// The screen component goes on the column's parent, not on the column, and gets its parts as plain
// pointers into the tree built here.
MicrophoneAccessScreen& BuildMicrophone(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "MicrophoneAccessScreen");
    auto& column = AddScreenColumn(parent, look, "MicrophoneAccessScreen");
    AddColumnMibble(column, look, 250, 180);
    // Anchored to the top middle of the column, so a positive x moves it right of the centre and a
    // negative y moves it down from the top edge.
    auto& badge = ui::AddRect(column, "MicBadge", {0.5f, 1}, {96, -96}, {72, 72}).GetNode();
    theme::AddPlate(badge, look.kit.pictures, colors::Teal, 36);
    auto& mic = ui::AddRect(badge, "Icon", {0.5f, 0.5f}, {0, 0}, {40, 40}).GetNode().Add<engine::Picture>();
    mic.SetSprite(look.kit.pictures.Load("art/ui/icon-mic", 2));
    mic.SetColor(colors::White);
    AddCaption(column, look, "Title", "Can Mibble listen?", 262, 60, theme::type::Heading, colors::PlumDeep);
    // Left empty and kept by reference, because it is handed over as assessText. The other
    // captions are fixed and need no reference.
    auto& text = AddCaption(column, look, "Text", "", 326, 96, theme::type::Caption * 1.1f, colors::Ink);
    AddCaption(column, look, "Promise", "Mibble listens only during speech games, and what it hears stays on this device.", 426, 64,
        theme::type::Caption * 0.85f, colors::Ink.WithAlpha(0.8f));
    auto allow = AddPill(column, look, "AllowButton", "Allow microphone", {0, 176}, kPillSize, colors::PlumDeep, colors::White);
    auto later = AddPill(column, look, "NotNowButton", "Not now", {0, 86}, kPillSize, colors::PlumTint, colors::Ink);
    // Parts is filled by position: the allow pill becomes continueButton, the "Not now" pill
    // dontAllowButton and the empty caption assessText. Swapping the first two would still
    // compile, as both are AnimateButton pointers, but would exchange what the buttons do.
    return column.Parent()->Add<MicrophoneAccessScreen>(ResolveServices(c, "MicrophoneAccessScreen"),
        c.Resolve<services::permissions::IPermissionService>({}, "MicrophoneAccessScreen"),
        c.Resolve<services::saving::ISavingService>({}, "MicrophoneAccessScreen"),
        MicrophoneAccessScreen::Parts{&allow.animate, &later.animate, &text});
}

// Parts is filled in step by step here, unlike for the microphone, because the day buttons come
// from a loop.
ReminderScreen& BuildReminder(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "ReminderScreen");
    auto& column = AddScreenColumn(parent, look, "ReminderScreen");
    AddColumnMibble(column, look, 196, 130);
    AddCaption(column, look, "Title", "Shall I remind you?", 206, 56, theme::type::Heading * 0.9f, colors::PlumDeep);
    AddCaption(column, look, "Text",
        "One reminder on each day you pick in the coming week, at this time. Opening Mibble clears the ones still to come.", 262, 84,
        theme::type::Caption * 0.85f, colors::Ink);
    ReminderScreen::Parts parts;
    auto& time = ui::AddRect(column, "TimeField", {0.5f, 1}, {0, -386}, {220, 68});
    auto& timePlate = theme::AddPlate(time.GetNode(), look.kit.pictures, colors::White, 24);
    // The plate is the button's target, so the whole time field can be tapped and not just its
    // text.
    time.GetNode().Add<engine::Button>().SetTarget(&timePlate);
    auto& timeText = ui::AddRect(time.GetNode(), "Text", {0.5f, 0.5f}, {0, 1}, {200, 60}).GetNode();
    parts.selectTimeText = &ui::AddText(timeText, look.kit, "", theme::type::Heading, colors::Ink);
    parts.selectTimeButton = &time.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.06f, 0.06f));

    // Caption and flag stand side by side, so the text on a button cannot drift from the day it
    // sets. The order gives both the position on the row and the index in dayButtons.
    static constexpr std::array<std::pair<const char*, ReminderDayOfWeekFlag>, 7> kDays{{{"Mo", ReminderDayOfWeekFlag::Monday},
        {"Tu", ReminderDayOfWeekFlag::Tuesday}, {"We", ReminderDayOfWeekFlag::Wednesday}, {"Th", ReminderDayOfWeekFlag::Thursday},
        {"Fr", ReminderDayOfWeekFlag::Friday}, {"Sa", ReminderDayOfWeekFlag::Saturday}, {"Su", ReminderDayOfWeekFlag::Sunday}}};
    for (std::size_t i = 0; i < kDays.size(); ++i) {
        auto [caption, flag] = kDays.at(i);
        // Centres the seven buttons on the column: index 0 gives (0 - 3) * 56 = -168, index 3
        // gives 0 and index 6 gives 168. Each is 50 wide, which leaves a gap of 6. Another number
        // of days would need another middle index than 3.
        float x = (static_cast<float>(i) - 3) * 56;
        auto& day = ui::AddRect(column, std::string(engine::json::EnumName(flag)) + "Day", {0.5f, 1}, {x, -474}, {50, 50});
        auto& plate = theme::AddPlate(day.GetNode(), look.kit.pictures, colors::PlumDeep, 25);
        plate.SetRaycastPadding(4);
        day.GetNode().Add<engine::Button>().SetTarget(&plate);
        auto& text = ui::AddRect(day.GetNode(), "Text", {0.5f, 0.5f}, {0, 1}, {44, 40}).GetNode();
        auto& label = ui::AddText(text, look.kit, caption, theme::type::Caption * 0.8f, colors::White);
        auto& animate = day.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.1f, 0.1f));
        // The final true marks the day as picked, and it goes with the dark plate and white text
        // chosen above. Change the starting state and the starting colours together.
        parts.dayButtons.push_back({&animate, &plate, &label, flag, true});
    }
    parts.setButton = &AddPill(column, look, "SetButton", "Set reminders", {0, 156}, kPillSize, colors::PlumDeep, colors::White).animate;
    // This one is a text button, so the screen gets its plain Button component instead of an
    // AnimateButton.
    parts.notNow = AddTextButton(column, look, "NotNowButton", "Not now", {0, 82}).GetNode().Get<engine::Button>();
    parts.picker = &AddTimePicker(column, look);
    // Floors to midnight of the local day, so 08:15 and 23:30 give the same date. It is read each
    // time a screen is built, not once when the templates are registered.
    auto today = std::chrono::floor<std::chrono::days>(LocalNow(c));
    // The parts are moved because they hold the vector of day buttons, so nothing may read them
    // after this call.
    return column.Parent()->Add<ReminderScreen>(ResolveServices(c, "ReminderScreen"), c.Resolve<services::saving::ISavingService>({}, "ReminderScreen"),
        c.Resolve<services::notification::INotificationService>({}, "ReminderScreen"), today, std::move(parts));
}

} // namespace

// Neither screen is poolable. Each carries closed and status flags and a result that is completed
// once, so every showing needs a new instance.
std::vector<navigation::ScreenTemplate> PermissionTemplates()
{
    return {
        MakeScreenTemplate<MicrophoneAccessScreen>("MicrophoneAccessScreen", Poolable::No, BuildMicrophone),
        MakeScreenTemplate<ReminderScreen>("ReminderScreen", Poolable::No, BuildReminder),
    };
}

} // namespace mibble::onboarding
