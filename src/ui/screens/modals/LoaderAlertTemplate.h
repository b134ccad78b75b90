// The look of the loader alert.
#pragma once
#include "navigation/base/ScreenTemplate.h"

namespace mibble::ui {

navigation::ScreenTemplate LoaderAlertTemplate();

} // namespace mibble::ui
