// The shapes' introduction: a heap of shapes with faces tumbles in while Mibble's voice says what comes, and a
// shadow grows under them. It ends by itself two seconds after the prompt, or at once on the skip button.
#pragma once
#include "games/figures/intro/PhysicsFigure.h"
#include "minigame/stages/MiniGame.h"
#include "services/input/IInputService.h"

#include <vector>

namespace mibble::engine {
class Camera;
} // namespace mibble::engine

namespace mibble::games::figures {

class FigureIntroductoryContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr double TimetoShow = 2;
    static constexpr float ShadowSize = 2.5f;
    static constexpr double ShadowTime = 2;
    static constexpr const char* LestLearnShapesSource = "letsLearnShapes";
    // Between one shape and the next letting go, so they tumble rather than land as one.
    static constexpr double DropInterval = 0.12;

    struct Parts {
        engine::Node& shadow;
        // Pressed where a finger lands within this radius of its centre.
        engine::Node& skipButton;
        float skipRadius;
        std::vector<PhysicsFigure*> figures;
    };
    FigureIntroductoryContext(minigame::StageKit kit, Parts parts, services::input::IInputService& inputService,
        engine::Camera& camera, const engine::IDisplay& display);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void EndState() override;
    void SetPause(bool isPaused) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> Run();
    engine::Task<> DropFigures();
    void OnPointerUp(const services::input::InputPointer& pointer);
    void ReleaseVoice();

    engine::Weak<engine::Node> _shadow;
    engine::Weak<engine::Node> _skipButton;
    float _skipRadius;
    std::vector<engine::Weak<PhysicsFigure>> _figures;
    services::input::IInputService& _inputService;
    engine::Camera& _camera;
    const engine::IDisplay& _display;
    engine::Subscription _skip;
    engine::TweenPtr _shadowTween;
    services::audio::SourceHandle _audioSource;
    bool _isPaused = false;
    bool _ended = false;
    bool _destroyed = false;
};

} // namespace mibble::games::figures
