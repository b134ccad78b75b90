// The find-the-colour stage: a scene of coloured objects slides in; one object flashes, a voice asks what colour
// it is and the answers slide up. A right answer is praised with the colour's name; after two, each about
// another object, the stage ends.
#pragma once
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Callbacks.h"
#include "games/colors/find/FindColorBackground.h"
#include "minigame/stages/MiniGame.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseHandler.h"

#include <string>

namespace mibble::engine {
class ParticleSystem;
}

namespace mibble::games::colors {

class BackgroundItem;
class ChoiceColorPanel;
class IColorBackgroundManager;

class FindColorContext : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* WhatColorAudio = "WhatColor";
    static constexpr const char* ChoiceColorRightChoice = "ChoiceAnimalRightChoice";
    static constexpr const char* ChoiceColorFinish = "ChoiceAnimalFinish";
    static constexpr int MaxRightChoice = 2;
    static constexpr double kNextQuestionDelay = 1.0;
    static constexpr double kFinishDelay = 2.0;

    struct Parts {
        ChoiceColorPanel& colorPanel;
        engine::Node& backgroundParent;
        engine::ParticleSystem* particle = nullptr;
    };
    struct Look {
        // The key of the camera's colour, and which of the level's two scenes.
        std::string stageKey;
        int backgroundIndex = 0;
    };
    FindColorContext(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                     engine::IRandom& random, engine::SignalBus& signalBus, Look look);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;

    // The object being asked about, none between questions.
    const BackgroundItem* CurrentSprite() const;
    int RightChoices() const { return _rightChoice; }

protected:
    void EndState() override;
    void OnDestroy() override;

private:
    void SetUpScene();
    engine::Task<> StartSelectSession();
    engine::Task<> HandleChoiceRightColor();

    engine::Weak<ChoiceColorPanel> _colorPanel;
    engine::Weak<engine::Node> _backgroundParent;
    engine::Weak<engine::ParticleSystem> _particle;
    SceneMakers _makers;
    IColorBackgroundManager& _backgrounds;
    engine::IRandom& _random;
    Look _look;
    std::vector<engine::Color> _levelColor;
    engine::Weak<FindColorBackground> _background;
    engine::Weak<BackgroundItem> _currentSprite;
    engine::Subscription _rightAnswers;
    engine::Subscription _leaving;
    services::audio::SourceHandle _audioSource;
    int _rightChoice = 0;
};

// The first scene of the level, sliding in quickly.
class FirstFindColorContext final : public FindColorContext {
public:
    FirstFindColorContext(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                          engine::IRandom& random, engine::SignalBus& signalBus);
};

// The second scene, drifting in slowly from further away.
class SecondFindColor final : public FindColorContext {
public:
    static constexpr double kShowTime = 4;
    static constexpr float kShowXMove = 70;

    SecondFindColor(minigame::StageKit kit, Parts parts, SceneMakers makers, IColorBackgroundManager& backgrounds,
                    engine::IRandom& random, engine::SignalBus& signalBus);
};

} // namespace mibble::games::colors
