// The word's picture pops up as an outline and the child paints it by tapping: each of the first three spots says
// the word, the fourth starts the finale, in which the paint floods the whole picture, a voice praises the child,
// confetti flies and Mibble smiles.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/painter/MeshPainter.h"
#include "games/words/stages/StageSounds.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/stages/MiniGame.h"
#include "services/input/IInputService.h"

#include <vector>

namespace mibble::games::words {

class DrawMiniGame final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* LetsClipSourceId = "let's_click_on";
    static constexpr const char* ClipSourceId = "animal_sound";
    static constexpr const char* DrawClickSound = "DrawClickSound";
    static constexpr const char* DrawFinishSound = "DrawFinishSound";
    static constexpr const char* AmazingClipSourceId = "amazing";
    static constexpr int MaxClicks = 4;
    static constexpr double EndTime = 2;
    static constexpr float VoiceVolume = 0.5f;

    struct Parts {
        LevelPaintItem& paintItem;
        engine::ParticleSystem& partical;
        minigame::MibbleAnimationView& mibble;
        // A burst where each spot lands; none is fine.
        engine::ParticleSystem* spotSparkles = nullptr;
    };
    DrawMiniGame(minigame::StageKit kit, Parts parts, LearningWordsMiniGameManager& manager, services::input::IInputService& input);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    int Clicks() const { return _currentClicksCount; }
    bool HandlingTaps() const { return _enableHandling; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Intro();
    engine::Task<> PaintAt(glm::vec3 position);
    engine::Task<> HandleFinish();

    Parts _parts;
    LearningWordsMiniGameManager& _manager;
    services::input::IInputService& _inputService;
    StageSounds _sounds;
    MeshPainter _painter;
    std::vector<content::SoundRef> _audioClips;
    services::audio::SourceHandle _audioSource, _clickSound, _finishSound, _amazing;
    engine::Subscription _pointerDown;
    int _currentClicksCount = 0;
    bool _isPause = false;
    bool _enableHandling = false;
};

} // namespace mibble::games::words
