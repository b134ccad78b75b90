// How the microphone and reminder screens look.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <vector>

namespace mibble::onboarding {

std::vector<navigation::ScreenTemplate> PermissionTemplates();

} // namespace mibble::onboarding
