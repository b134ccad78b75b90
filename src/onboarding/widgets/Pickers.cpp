/*
 * Turns wheel positions into dates and times and back. A wheel knows only an index, so DatePicker
 * adds the first offered year, and 1 for month and day, while TimePicker's indexes are the hour
 * and minute themselves. A wheel change raises _changed with the whole value; the Done button
 * hides the card and raises _closed. Limit has to run after the year or month moves, because the
 * month and day lists depend on them.
 */
#include "onboarding/widgets/Pickers.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "onboarding/widgets/PickerWheel.h"

#include <array>
#include <fmt/format.h>

namespace mibble::onboarding {

using namespace std::chrono;

namespace {

constexpr std::array<const char*, 12> kMonths{"January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December"};

// Both ends are included. The format arrives as a parameter, so fmt has to check it at run time.
std::vector<std::string> Numbers(int from, int to, const char* format)
{
    std::vector<std::string> values;
    for (int i = from; i <= to; ++i)
        values.push_back(fmt::format(fmt::runtime(format), i));
    return values;
}

} // namespace

std::string LongDate(year_month_day date)
{
    // The table starts at 0 and months at 1; a month outside 1 to 12 makes at() throw.
    return fmt::format("{} {} {}", static_cast<unsigned>(date.day()), kMonths.at(static_cast<unsigned>(date.month()) - 1),
        static_cast<int>(date.year()));
}

std::string ClockText(minutes timeOfDay)
{
    // Hours wrap at midnight: 1505 minutes are 25 hours and 5 minutes, shown as 01:05.
    return fmt::format("{:02}:{:02}", timeOfDay.count() / 60 % 24, timeOfDay.count() % 60);
}

DatePicker::DatePicker(PickerWheel& day, PickerWheel& month, PickerWheel& year, engine::Button& done, year_month_day today)
    : _day(day)
    , _month(month)
    , _year(year)
    , _today(today)
{
    // The list ends with this year: for 2024 it runs from 2013 to 2024. The month and day lists
    // are filled later, by Limit.
    _year.SetValues(Numbers(static_cast<int>(today.year()) - kYears + 1, static_cast<int>(today.year()), "{}"));
    _dayChange = _day.OnChanged([this](int) { Changed(); });
    _monthChange = _month.OnChanged([this](int) {
        Limit();
        Changed();
    });
    _yearChange = _year.OnChanged([this](int) {
        Limit();
        Changed();
    });
    _doneClick = done.OnClick([this] {
        // Listeners of _closed run after the card is hidden, so IsOpen is already false for them.
        // Calling Close directly does not raise _closed.
        auto date = Date();
        Close();
        _closed.Raise(date);
    });
}

void DatePicker::Limit()
{
    // The month list is fitted first, as the day list depends on the month left after clamping.
    // With today 20 March 2024, moving to 2024 while August is chosen cuts the list to three
    // months, picks March, and offers days 1 to 20. SetValues raises nothing, so the wheel
    // listeners can call this without looping.
    auto chosenYear = year(static_cast<int>(_today.year()) - kYears + 1 + _year.Selected());
    unsigned lastMonth = chosenYear == _today.year() ? static_cast<unsigned>(_today.month()) : 12;
    std::vector<std::string> months(kMonths.begin(), kMonths.begin() + lastMonth);
    _month.SetValues(months);
    auto chosenMonth = month(static_cast<unsigned>(_month.Selected()) + 1);
    auto last = year_month_day_last(chosenYear, month_day_last(chosenMonth)).day();
    if (chosenYear == _today.year() && chosenMonth == _today.month())
        last = _today.day();
    _day.SetValues(Numbers(1, static_cast<int>(static_cast<unsigned>(last)), "{}"));
}

void DatePicker::Changed() { _changed.Raise(Date()); }

year_month_day DatePicker::Date() const
{
    return {year(static_cast<int>(_today.year()) - kYears + 1 + _year.Selected()), month(static_cast<unsigned>(_month.Selected()) + 1),
        day(static_cast<unsigned>(_day.Selected()) + 1)};
}

void DatePicker::Open(year_month_day date)
{
    // A date that does not exist, such as 31 April, also becomes today.
    if (!date.ok() || sys_days(date) > sys_days(_today))
        date = _today;
    int first = static_cast<int>(_today.year()) - kYears + 1;
    // A year before the first one offered becomes that first year, with month and day kept. With
    // 2024 as this year, 5 May 2005 opens at 5 May 2013.
    _year.Select(std::max(static_cast<int>(date.year()) - first, 0));
    // Select is silent when the index stays the same, so the listeners can't be relied on to fill
    // the lists. Each list has to fit before its wheel is set, or Select would clamp against the
    // old length.
    Limit();
    _month.Select(static_cast<int>(static_cast<unsigned>(date.month())) - 1);
    Limit();
    _day.Select(static_cast<int>(static_cast<unsigned>(date.day())) - 1);
    GetNode().SetActive(true);
}

void DatePicker::Close() { GetNode().SetActive(false); }

bool DatePicker::IsOpen() const { return GetNode().ActiveSelf(); }

TimePicker::TimePicker(PickerWheel& hour, PickerWheel& minute, engine::Button& done)
    : _hour(hour)
    , _minute(minute)
{
    _hour.SetValues(Numbers(0, 23, "{:02}"));
    _minute.SetValues(Numbers(0, 59, "{:02}"));
    _hourChange = _hour.OnChanged([this](int) { _changed.Raise(Time()); });
    _minuteChange = _minute.OnChanged([this](int) { _changed.Raise(Time()); });
    _doneClick = done.OnClick([this] {
        auto time = Time();
        Close();
        _closed.Raise(time);
    });
}

void TimePicker::Open(minutes timeOfDay)
{
    // Wraps past midnight just as ClockText does.
    _hour.Select(static_cast<int>(timeOfDay.count() / 60 % 24));
    _minute.Select(static_cast<int>(timeOfDay.count() % 60));
    GetNode().SetActive(true);
}

void TimePicker::Close() { GetNode().SetActive(false); }

minutes TimePicker::Time() const { return hours(_hour.Selected()) + minutes(_minute.Selected()); }

} // namespace mibble::onboarding
