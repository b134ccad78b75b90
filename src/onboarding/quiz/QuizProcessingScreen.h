// The few texts shown after the quiz, while Mibble gets ready.
#pragma once
#include "navigation/stack/StackScreen.h"

#include <string>

namespace mibble::engine {
class Label;
}

namespace mibble::onboarding {

class QuizProcessingScreen : public navigation::StackScreen {
public:
    explicit QuizProcessingScreen(engine::Label& processingText) : _processingText(processingText) {}
    void SetScreen(std::string text);

private:
    engine::Label& _processingText;
};

} // namespace mibble::onboarding
