/*
 * Ties the onboarding debugger's lifetime to the project's registry, which the constructor fills
 * and the destructor clears. The registry and both skippers must be resolvable from the scene
 * before InstallGameDebugger runs, since it creates the debugger on the spot.
 */
#include "services/debug/GameOnBoardingDebugger.h"

#include "engine/di/Container.h"

namespace mibble::services::debug {

GameOnBoardingDebugger::GameOnBoardingDebugger(IQuizSkipper& quizManager, IQuestionnaireSkipper& getChildDataManager,
                                               engine::SignalBus& signalBus, OnBoardingDebugRegistry& registry)
    : _quizManager(quizManager), _getChildDataManager(getChildDataManager), _signalBus(signalBus), _registry(registry)
{
    _registry._instance = this;
}

GameOnBoardingDebugger::~GameOnBoardingDebugger()
{
    // A newer debugger may already hold the slot: if B is made before A is destroyed, A's
    // destructor must leave B registered.
    if (_registry._instance == this)
        _registry._instance = nullptr;
}

void InstallOnBoardingDebugRegistry(engine::Container& project)
{
    project.BindSingle<OnBoardingDebugRegistry>([](engine::Container&) { return new OnBoardingDebugRegistry(); });
}

void InstallGameDebugger(engine::Container& scene)
{
    scene.BindSingle<GameOnBoardingDebugger>([](engine::Container& c) {
        return new GameOnBoardingDebugger(c.Resolve<IQuizSkipper>({}, "GameOnBoardingDebugger"), c.Resolve<IQuestionnaireSkipper>({}, "GameOnBoardingDebugger"),
                                          c.Resolve<engine::SignalBus>(), c.Resolve<OnBoardingDebugRegistry>());
    });
    scene.Resolve<GameOnBoardingDebugger>();
}

} // namespace mibble::services::debug
