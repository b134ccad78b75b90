// Starts the debug console for testers, once remote configuration has said "enable_debug" is true. There is no
// way to close it again in the same run.
#pragma once
#include "app/debug/DebugConsole.h"
#include "app/debug/ImGuiLayer.h"
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"

#include <filesystem>
#include <memory>

namespace mibble::services::remote_config {
class IRemoteConfigService;
}
namespace mibble::services::debug {
class OnBoardingDebugRegistry;
}

namespace mibble::app::debug {

class GameDebugger : public engine::Initializable {
public:
    static constexpr const char* Key = "enable_debug";
    // Gives the layer the console draws on, or null where nothing is drawn.
    using LayerMaker = std::function<std::unique_ptr<ImGuiLayer>()>;

    GameDebugger(services::remote_config::IRemoteConfigService& remoteConfigService, services::debug::OnBoardingDebugRegistry& onBoarding,
                 LayerMaker makeLayer);

    void Initialize() override;
    // Null until the console has started.
    DebugConsole* Console() const { return _console.get(); }

private:
    static engine::Task<> StartWhenAllowed(GameDebugger* self);
    std::vector<ConsoleOption> Options();

    services::remote_config::IRemoteConfigService& _remoteConfigService;
    services::debug::OnBoardingDebugRegistry& _onBoarding;
    LayerMaker _makeLayer;
    std::unique_ptr<ImGuiLayer> _layer;
    std::unique_ptr<DebugConsole> _console;
    engine::TaskScope _tasks;
};

// Project-wide; the console's text is drawn in `fontFile`.
void InstallGameDebugService(engine::Container& container, engine::Engine& engine, std::filesystem::path fontFile);

} // namespace mibble::app::debug
