/*
 * Waits for remote configuration, then builds the ImGui layer and the console on it if the flag
 * allows. Initialize only starts that task and returns, so Console stays null until it has
 * finished, and for good when the flag is false or no layer can be made. The console refers to the
 * layer, which is why the layer is made first and, as the earlier member, destroyed last.
 */
#include "app/debug/GameDebugger.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "services/debug/GameOnBoardingDebugger.h"
#include "services/remote_config/IRemoteConfigService.h"

namespace mibble::app::debug {

GameDebugger::GameDebugger(services::remote_config::IRemoteConfigService& remoteConfigService,
                           services::debug::OnBoardingDebugRegistry& onBoarding, LayerMaker makeLayer)
    : _remoteConfigService(remoteConfigService), _onBoarding(onBoarding), _makeLayer(std::move(makeLayer))
{
}

void GameDebugger::Initialize() { _tasks.Start(StartWhenAllowed(this)); }

engine::Task<> GameDebugger::StartWhenAllowed(GameDebugger* self)
{
    // The flag is read only after initialisation is over, so that the answer does not come from a
    // service still starting up.
    co_await self->_remoteConfigService.InitializationAwaiter();
    if (!self->_remoteConfigService.GetValue(Key).BoolValue())
        co_return;
    // Made only once the flag is true, so an ordinary run creates no ImGui context and loads no
    // console font.
    self->_layer = self->_makeLayer();
    if (!self->_layer) {
        engine::Log::Info("The debug console is allowed, but nothing is drawn in this run");
        co_return;
    }
    self->_console = std::make_unique<DebugConsole>(*self->_layer, self->Options());
}

std::vector<ConsoleOption> GameDebugger::Options()
{
    // Outside onboarding there is no debugger to ask, and the skips do nothing.
    auto& onBoarding = _onBoarding;
    // Each press asks the registry again, so an option works whenever a debugger is present, even
    // if there was none when the list was built.
    return {
        {"SkipQuiz",
         [&onBoarding] {
             if (auto* debugger = onBoarding.Instance()) {
                 debugger->SkipQuiz();
                 engine::Log::Info("SkipQuiz");
             }
         }},
        {"SkipOnBoardingScreens",
         [&onBoarding] {
             if (auto* debugger = onBoarding.Instance()) {
                 debugger->SkipOnBoardingScreen();
                 engine::Log::Info("SkipIntroductoryScreens");
             }
         }},
    };
}

void InstallGameDebugService(engine::Container& container, engine::Engine& engine, std::filesystem::path fontFile)
{
    services::debug::InstallOnBoardingDebugRegistry(container);
    // The font path is copied into both functions because they run after this call has returned;
    // the engine is held by reference and has to outlive them. The display is checked when the
    // layer is made, not at installation. The spelled-out return type is needed since the two
    // returns differ in type.
    container.BindSingle<GameDebugger>([&engine, fontFile](engine::Container& c) {
        return new GameDebugger(c.Resolve<services::remote_config::IRemoteConfigService>(), c.Resolve<services::debug::OnBoardingDebugRegistry>(),
                                [&engine, fontFile]() -> std::unique_ptr<ImGuiLayer> {
                                    if (!engine.Display())
                                        return nullptr;
                                    return std::make_unique<ImGuiLayer>(engine, *engine.Display(), fontFile);
                                });
    });
}

} // namespace mibble::app::debug
