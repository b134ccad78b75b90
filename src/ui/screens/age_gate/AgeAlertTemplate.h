// How the age gate looks: a cream popup with the question and four cells on the left and a ten-key pad on the right.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::ui::age_gate {

// Not pooled: each gate takes its threshold from the decorator it was enqueued with.
navigation::ScreenTemplate AgeAlertTemplate();

} // namespace mibble::ui::age_gate
