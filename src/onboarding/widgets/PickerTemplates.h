// The cards the pickers are drawn on, over the whole column, starting closed.
#pragma once
#include <chrono>

namespace mibble::engine {
class Node;
}

namespace mibble::onboarding {

struct ScreenLook;
class DatePicker;
class TimePicker;

DatePicker& AddDatePicker(engine::Node& column, const ScreenLook& look, std::chrono::year_month_day today);
TimePicker& AddTimePicker(engine::Node& column, const ScreenLook& look);

} // namespace mibble::onboarding
