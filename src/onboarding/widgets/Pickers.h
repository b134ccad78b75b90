// The date and time pickers of the onboarding: wheels on a card over the screen, closed by "Done". The date
// picker never offers a day after today.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/ui/Callbacks.h"

#include <chrono>
#include <functional>

namespace mibble::engine {
class Button;
}

namespace mibble::onboarding {

class PickerWheel;

class DatePicker : public engine::Component {
public:
    DatePicker(PickerWheel& day, PickerWheel& month, PickerWheel& year, engine::Button& done, std::chrono::year_month_day today);

    // Shows the card at `date`, moved back to today when it lies after it.
    void Open(std::chrono::year_month_day date);
    void Close();
    std::chrono::year_month_day Date() const;
    bool IsOpen() const;

    [[nodiscard]] engine::Subscription OnChanged(std::function<void(std::chrono::year_month_day)> listener)
    {
        return _changed.Add(std::move(listener));
    }
    [[nodiscard]] engine::Subscription OnClosed(std::function<void(std::chrono::year_month_day)> listener)
    {
        return _closed.Add(std::move(listener));
    }

    static constexpr int kYears = 12;

private:
    // Fits the month and day wheels to the chosen year and month, so no day after today and no 31 April is offered.
    void Limit();
    void Changed();

    PickerWheel& _day;
    PickerWheel& _month;
    PickerWheel& _year;
    std::chrono::year_month_day _today;
    engine::Subscription _dayChange, _monthChange, _yearChange, _doneClick;
    engine::Callbacks<std::chrono::year_month_day> _changed, _closed;
};

class TimePicker : public engine::Component {
public:
    TimePicker(PickerWheel& hour, PickerWheel& minute, engine::Button& done);

    void Open(std::chrono::minutes timeOfDay);
    void Close();
    std::chrono::minutes Time() const;

    [[nodiscard]] engine::Subscription OnChanged(std::function<void(std::chrono::minutes)> listener) { return _changed.Add(std::move(listener)); }
    [[nodiscard]] engine::Subscription OnClosed(std::function<void(std::chrono::minutes)> listener) { return _closed.Add(std::move(listener)); }

private:
    PickerWheel& _hour;
    PickerWheel& _minute;
    engine::Subscription _hourChange, _minuteChange, _doneClick;
    engine::Callbacks<std::chrono::minutes> _changed, _closed;
};

// "29 December 2020".
std::string LongDate(std::chrono::year_month_day date);
// "07:05".
std::string ClockText(std::chrono::minutes timeOfDay);

} // namespace mibble::onboarding
