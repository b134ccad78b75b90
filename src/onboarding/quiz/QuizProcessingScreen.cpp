/*
 * Replaces this screen's one text with the string it is given.
 */
#include "onboarding/quiz/QuizProcessingScreen.h"

#include "engine/ui/Label.h"

namespace mibble::onboarding {

void QuizProcessingScreen::SetScreen(std::string text) { _processingText.SetText(std::move(text)); }

} // namespace mibble::onboarding
