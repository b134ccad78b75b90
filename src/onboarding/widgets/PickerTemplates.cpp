/*
 * Builds the two picker cards. AddCard makes a full-size root with a veil, a plate, a heading, a
 * Done button and a holder for wheels; AddWheel puts three-row columns in the holder, and AddBand
 * marks the middle row. The two public functions run these in that order and finish by adding the
 * picker component to the root, giving it the wheels and the button. Opening and closing a picker
 * then means switching that root on and off.
 */
#include "onboarding/widgets/PickerTemplates.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/look/OnBoardingParts.h"
#include "onboarding/widgets/PickerWheel.h"
#include "onboarding/widgets/Pickers.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <vector>

namespace mibble::onboarding {

namespace theme = ui::theme;

namespace {

constexpr float kCardWidth = kColumnWidth - 40;
// Three rows of 56, so 168: the chosen value and one neighbour on each side.
constexpr float kWheelHeight = PickerWheel::kStep * 3;

// What a picker needs from its card: the root to carry the component and be switched on and off,
// the parent for the columns, and the button that closes it.
struct Card {
    engine::Node& root;
    engine::Node& wheels;
    engine::Button& done;
};

Card AddCard(engine::Node& column, const ScreenLook& look, const char* name, const char* title)
{
    auto& root = ui::AddFill(column, name).GetNode();
    // The veil takes every touch, so nothing behind the card can be pressed.
    ui::AddFill(root, "Veil").GetNode().Add<engine::Picture>().SetColor(theme::colors::Veil);
    auto& card = ui::AddRect(root, "Card", {0.5f, 0.5f}, {0, 0}, {kCardWidth, 400}).GetNode();
    theme::AddPlate(card, look.kit.pictures, theme::colors::White, theme::radii::Plate);
    auto& heading = ui::AddRect(card, "Title", {0.5f, 1}, {0, -44}, {kCardWidth - 40, 48}).GetNode();
    ui::AddText(heading, look.kit, title, theme::type::Body, theme::colors::Ink);
    auto& wheels = ui::AddRect(card, "Wheels", {0.5f, 0.5f}, {0, 14}, {kCardWidth - 40, kWheelHeight}).GetNode();
    auto pill = AddPill(card, look, "DoneButton", "Done", {0, 58}, {220, 68}, theme::colors::Plum, theme::colors::White);
    // Hidden from the start; the picker's Open switches this node on again.
    root.SetActive(false);
    return {root, wheels, pill.button};
}

PickerWheel& AddWheel(engine::Node& wheels, const ScreenLook& look, const char* name, float x, float width, Wrap wrap)
{
    auto& rect = ui::AddRect(wheels, name, {0.5f, 0.5f}, {x, 0}, {width, kWheelHeight});
    // A soft track that takes the finger and the mouse wheel over the whole column.
    theme::AddPlate(rect.GetNode(), look.kit.pictures, theme::colors::Cream, 20);
    std::array<engine::Label*, 3> labels{};
    for (int row = 0; row < 3; ++row) {
        // Row 0 sits one step up, row 1 in the centre and row 2 one step down: y is 56, 0 and -56.
        // PickerWheel writes its texts in the same order.
        auto& cell = ui::AddRect(rect.GetNode(), "Row" + std::to_string(row), {0.5f, 0.5f}, {0, PickerWheel::kStep * static_cast<float>(1 - row)},
            {width, PickerWheel::kStep});
        bool middle = row == 1;
        labels.at(static_cast<std::size_t>(row)) = &ui::AddText(cell.GetNode(), look.kit, "", middle ? theme::type::Body : theme::type::Caption,
            middle ? theme::colors::Ink : theme::colors::Ink.WithAlpha(0.55f));
    }
    return rect.GetNode().Add<PickerWheel>(labels, wrap);
}

// Marks the chosen row across every wheel, over their tracks.
void AddBand(engine::Node& wheels, const ScreenLook& look)
{
    auto& band = ui::AddRect(wheels, "Band", {0.5f, 0.5f}, {0, 0}, {kCardWidth - 40, PickerWheel::kStep}).GetNode();
    // The band lies over the wheels, so it must let touches through, or the middle row could not
    // be dragged.
    theme::AddPlate(band, look.kit.pictures, theme::colors::Plum.WithAlpha(0.16f), 20).SetRaycastTarget(engine::RaycastTarget::No);
}

} // namespace

DatePicker& AddDatePicker(engine::Node& column, const ScreenLook& look, std::chrono::year_month_day today)
{
    auto card = AddCard(column, look, "DatePicker", "Birthday");
    // The date wheels stop at their ends, so going past the newest year does not jump to the
    // oldest.
    auto& day = AddWheel(card.wheels, look, "DayWheel", -120, 80, Wrap::No);
    auto& month = AddWheel(card.wheels, look, "MonthWheel", 10, 170, Wrap::No);
    auto& year = AddWheel(card.wheels, look, "YearWheel", 138, 90, Wrap::No);
    AddBand(card.wheels, look);
    return card.root.Add<DatePicker>(day, month, year, card.done, today);
}

TimePicker& AddTimePicker(engine::Node& column, const ScreenLook& look)
{
    auto card = AddCard(column, look, "TimePicker", "Reminder time");
    // Hours and minutes wrap, so 23 is followed by 00. Columns 100 wide, centred at -60 and 60,
    // leave the 20 units from -10 to 10 for the colon.
    auto& hour = AddWheel(card.wheels, look, "HourWheel", -60, 100, Wrap::Yes);
    auto& separator = ui::AddRect(card.wheels, "Colon", {0.5f, 0.5f}, {0, 2}, {20, PickerWheel::kStep}).GetNode();
    ui::AddText(separator, look.kit, ":", theme::type::Body, theme::colors::Ink);
    auto& minute = AddWheel(card.wheels, look, "MinuteWheel", 60, 100, Wrap::Yes);
    AddBand(card.wheels, look);
    return card.root.Add<TimePicker>(hour, minute, card.done);
}

} // namespace mibble::onboarding
