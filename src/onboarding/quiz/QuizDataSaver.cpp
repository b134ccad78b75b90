/*
 * Keeps one saved answer per index together with the last position, which moves down as well as
 * up.
 */
#include "onboarding/quiz/QuizDataSaver.h"

#include <algorithm>

namespace mibble::onboarding {

void QuizDataSaver::Initialize() { _data = &_saving.GetPackage<QuizData>(PackageKey, {}); }

void QuizDataSaver::Save(int questionIndex, QuizAnswerType answer)
{
    // Loads on first use, so saving also works before Initialize has run.
    if (!_data)
        Initialize();
    auto& elements = _data->Item.DataElements;
    auto found = std::find_if(elements.begin(), elements.end(), [&](const QuizDataElement& e) { return e.QuestionIndex == questionIndex; });
    if (found != elements.end())
        found->Answer = static_cast<int>(answer);
    else
        elements.push_back({questionIndex, static_cast<int>(answer)});
    _data->Item.LastIndex = questionIndex;
}

} // namespace mibble::onboarding
