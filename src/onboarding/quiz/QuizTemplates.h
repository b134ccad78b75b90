// How the quiz page and the processing screen look.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <vector>

namespace mibble::onboarding {

std::vector<navigation::ScreenTemplate> QuizTemplates();

} // namespace mibble::onboarding
