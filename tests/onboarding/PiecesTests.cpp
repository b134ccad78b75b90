/*
 * Checks small onboarding pieces without starting the app: names put into captions, ages, clock
 * and date texts, and the wheels of the date picker. The text and age checks are plain function
 * calls, some run from tables of cases. The wheel checks build nodes in a UiWorld, step or scroll
 * the wheels and read back the result.
 */
#include "../engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "onboarding/look/NameText.h"
#include "onboarding/screens/QuestionnaireScreens.h"
#include "onboarding/widgets/PickerWheel.h"
#include "onboarding/widgets/Pickers.h"

#include <gtest/gtest.h>

namespace mibble::onboarding {

namespace {

using namespace std::chrono;
using namespace engine::testing;

TEST(NameText, TheNameGoesInOnceAndLiterally)
{
    struct Case {
        std::string caption, name, shown;
    };
    // The second row shows that an inserted name is not searched again: its own {0} stays. The
    // third shows that only the first {0} is filled, the last that other braces and percent signs
    // pass unchanged.
    for (const auto& c : std::vector<Case>{
             {"Is {0} a boy or a girl?", "Ann", "Is Ann a boy or a girl?"},
             {"Is {0} a boy or a girl?", "{0} 100% %s {1}", "Is {0} 100% %s {1} a boy or a girl?"},
             {"{0} and {0}", "Зоя", "Зоя and {0}"},
             {"50% of {1} {}", "Ann", "50% of {1} {}"},
         })
        EXPECT_EQ(WithName(c.caption, c.name), c.shown) << c.caption;
    EXPECT_EQ(Possessive("Ann"), "Ann's");
    EXPECT_EQ(ShownName("Child"), "your child") << "the profile's default reads as prose";
}

TEST(ChildAge, WholeYearsCountFromTheBirthdayItself)
{
    struct Case {
        year_month_day birth, today;
        int age;
    };
    // A child born on 29 February 2020 turns 4 on 29 February 2024, so the 28th still gives 3 and
    // 1 March gives 4. The birthday itself already counts, as the 5 June row shows.
    for (const auto& c : std::vector<Case>{
             {2020y / February / 29, 2024y / February / 28, 3},
             {2020y / February / 29, 2024y / March / 1, 4},
             {2020y / February / 29, 2023y / February / 28, 2},
             {2021y / June / 5, 2024y / June / 4, 2},
             {2021y / June / 5, 2024y / June / 5, 3},
             {2024y / January / 1, 2024y / January / 1, 0},
         })
        EXPECT_EQ(BirthdayOnBoardingScreen::ChildAge(c.birth, c.today), c.age) << LongDate(c.birth) << " on " << LongDate(c.today);
}

TEST(ClockText, HoursAndMinutesTakeTwoDigits)
{
    EXPECT_EQ(ClockText(hours(7) + minutes(5)), "07:05");
    EXPECT_EQ(ClockText(hours(23) + minutes(59)), "23:59");
    EXPECT_EQ(LongDate(2020y / February / 29), "29 February 2020");
}

struct Wheels {
    explicit Wheels(UiWorld& ui)
    {
        // The loop runs over the addresses of the members so that each pointer can be filled in
        // here. The nodes hang under ui.Root(), so ui has to outlive the use of these pointers.
        for (auto* wheel : {&day, &month, &year}) {
            auto& node = ui.AddRect(ui.Root(), "Wheel", {0, 0}, {100, 168}).GetNode();
            std::array<engine::Label*, 3> labels{};
            for (auto& label : labels)
                label = &ui.AddRect(node, "Row", {0, 0}, {100, 56}).GetNode().Add<engine::Label>(ui.face);
            *wheel = &node.Add<PickerWheel>(labels, Wrap::No);
        }
        done = &ui.AddRect(ui.Root(), "Done", {0, 0}, {100, 50}).GetNode().Add<engine::Button>();
    }
    PickerWheel *day = nullptr, *month = nullptr, *year = nullptr;
    engine::Button* done = nullptr;
};

TEST(DatePicker, NeverOffersADayAfterToday)
{
    UiWorld ui;
    Wheels wheels(ui);
    auto& picker = ui.AddRect(ui.Root(), "Picker", {0, 0}, {300, 300}).GetNode().Add<DatePicker>(*wheels.day, *wheels.month, *wheels.year,
        *wheels.done, 2026y / March / 10);
    picker.Open(2027y / May / 20);
    EXPECT_EQ(picker.Date(), 2026y / March / 10) << "a date to come opens at today";
    // Both lists end at today: January to March for 2026, and 1 to 10 for March.
    EXPECT_EQ(wheels.month->Count(), 3);
    EXPECT_EQ(wheels.day->Count(), 10);

    picker.Open(2024y / January / 31);
    // February has no 31st, so the day drops to its last one, 29 in the leap year 2024.
    wheels.month->Step(1);
    EXPECT_EQ(picker.Date(), 2024y / February / 29) << "the day follows a shorter month";
    // Five years on would be 2029; the wheel does not wrap and stops at 2026, where February ends
    // on the 28th.
    wheels.year->Step(5);
    EXPECT_EQ(picker.Date(), 2026y / February / 28);
    wheels.year->Step(5);
    EXPECT_EQ(picker.Date(), 2026y / February / 28) << "the year wheel stops at this year";
    wheels.day->Step(-100);
    EXPECT_EQ(picker.Date(), 2026y / February / 1);
}

TEST(PickerWheel, TheMouseWheelMovesItAndWrapsRoundTheEnds)
{
    UiWorld ui;
    auto& node = ui.AddRect(ui.Root(), "Wheel", {0, 0}, {100, 168}).GetNode();
    std::array<engine::Label*, 3> labels{};
    for (auto& label : labels)
        label = &ui.AddRect(node, "Row", {0, 0}, {100, 56}).GetNode().Add<engine::Label>(ui.face);
    auto& wheel = node.Add<PickerWheel>(labels, Wrap::Yes);
    wheel.SetValues({"00", "01", "02", "03"});
    std::vector<int> changes;
    auto subscription = wheel.OnChanged([&changes](int index) { changes.push_back(index); });

    engine::PointerData pointer;
    pointer.scroll = {0, -1};
    wheel.OnScroll(pointer);
    EXPECT_EQ(wheel.Selected(), 1) << "rolling towards the user moves on";
    // From 1, two back is -1, which wraps to 3 among four values. The labels show it between its
    // neighbours, and the listener is called once for the whole scroll, not for each row passed.
    pointer.scroll = {0, 2};
    wheel.OnScroll(pointer);
    EXPECT_EQ(wheel.Selected(), 3) << "and away goes back, round the ends";
    EXPECT_EQ(labels[0]->Text(), "02");
    EXPECT_EQ(labels[1]->Text(), "03");
    EXPECT_EQ(labels[2]->Text(), "00");
    EXPECT_EQ(changes, (std::vector<int>{1, 3}));
}

} // namespace

} // namespace mibble::onboarding
