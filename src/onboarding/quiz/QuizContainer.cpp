/*
 * Supplies the quiz's built-in look and wording: a sprite and tint for each label, the texts shown
 * while it processes, and the closing question.
 */
#include "onboarding/quiz/QuizTypes.h"
#include "ui/theme/Theme.h"

namespace mibble::onboarding {

namespace colors = ui::theme::colors;

// Keep one row for each label type, because QuizManager::GetLable throws when it finds none. The
// {0} is replaced by the child's name when the text is shown.
QuizContainer QuizContainer::Default()
{
    return {
        {
            {"art/ui/star", QuizLableType::Introductory, colors::PlumTint},
            {"art/ui/icon-speaker", QuizLableType::Hearing, colors::Teal},
            {"art/ui/icon-next", QuizLableType::Pragmatics, colors::Coral},
            {"art/ui/icon-play", QuizLableType::Play, colors::Sun},
            {"art/ui/icon-check", QuizLableType::Comprehension, colors::Leaf},
            {"art/ui/icon-mic", QuizLableType::Talking, colors::PlumTint},
            {"art/ui/star", QuizLableType::From, colors::Teal},
        },
        {"Looking at your answers...", "Choosing first games for {0}...", "Getting Mibble ready..."},
        "One last thing: how did you hear about Mibble?",
    };
}

} // namespace mibble::onboarding
