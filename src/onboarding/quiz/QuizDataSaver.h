// Where the quiz stands, saved after every move forward or back, so a closed app resumes on the same page.
#pragma once
#include "engine/di/Container.h"
#include "onboarding/quiz/QuizTypes.h"
#include "services/saving/ISavingService.h"

namespace mibble::onboarding {

class QuizDataSaver : public engine::Initializable {
public:
    static constexpr const char* PackageKey = "QuizData";

    explicit QuizDataSaver(services::saving::ISavingService& saving) : _saving(saving) {}

    void Initialize() override;
    // Replaces the element of that index in place, or appends one.
    void Save(int questionIndex, QuizAnswerType answer);
    int GetLastIndex() const { return _data ? _data->Item.LastIndex : 0; }

private:
    services::saving::ISavingService& _saving;
    services::saving::ISaveContainer<QuizData>* _data = nullptr;
};

} // namespace mibble::onboarding
