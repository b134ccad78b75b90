// How the questionnaire's screens look: one template each, all in the centred column.
#pragma once
#include "navigation/base/ScreenTemplate.h"

#include <vector>

namespace mibble::onboarding {

std::vector<navigation::ScreenTemplate> QuestionnaireTemplates();

} // namespace mibble::onboarding
