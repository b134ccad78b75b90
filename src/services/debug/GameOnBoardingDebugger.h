// What the debug console may skip in onboarding. The onboarding scene's debugger answers only while that scene
// lives; elsewhere the console's skips find no debugger and do nothing.
#pragma once
#include "engine/di/SignalBus.h"

namespace mibble::engine {
class Container;
}

namespace mibble::services::debug {

class IQuizSkipper {
public:
    virtual ~IQuizSkipper() = default;
    virtual void SkipQuiz() = 0;
};

class IQuestionnaireSkipper {
public:
    virtual ~IQuestionnaireSkipper() = default;
    virtual void SkipOnBoardingScreen() = 0;
};

class GameOnBoardingDebugger;

// Project-wide: the latest onboarding debugger that is still alive.
class OnBoardingDebugRegistry {
public:
    GameOnBoardingDebugger* Instance() const { return _instance; }

private:
    friend class GameOnBoardingDebugger;
    GameOnBoardingDebugger* _instance = nullptr;
};

class GameOnBoardingDebugger {
public:
    GameOnBoardingDebugger(IQuizSkipper& quizManager, IQuestionnaireSkipper& getChildDataManager, engine::SignalBus& signalBus,
                           OnBoardingDebugRegistry& registry);
    ~GameOnBoardingDebugger();
    GameOnBoardingDebugger(const GameOnBoardingDebugger&) = delete;
    GameOnBoardingDebugger& operator=(const GameOnBoardingDebugger&) = delete;

    void SkipQuiz() { _quizManager.SkipQuiz(); }
    void SkipOnBoardingScreen() { _getChildDataManager.SkipOnBoardingScreen(); }

private:
    IQuizSkipper& _quizManager;
    IQuestionnaireSkipper& _getChildDataManager;
    engine::SignalBus& _signalBus;
    OnBoardingDebugRegistry& _registry;
};

void InstallOnBoardingDebugRegistry(engine::Container& project);
// In the onboarding scene's container, after its quiz and questionnaire managers; made at once.
void InstallGameDebugger(engine::Container& scene);

} // namespace mibble::services::debug
