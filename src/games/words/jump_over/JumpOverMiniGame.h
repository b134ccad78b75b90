// Four copies of the new word's picture stand on Mibble's way. Each tap makes Mibble leap over the next one while
// the word is spoken and the world scrolls on; stars in his path rise and chime as he touches them. After the
// fourth leap a closing tune plays and the stage ends.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/jump_over/JumpContentView.h"
#include "games/words/jump_over/JumperView.h"
#include "games/words/jump_over/Star.h"
#include "games/words/stages/StageSounds.h"
#include "minigame/stages/MiniGame.h"
#include "services/input/IInputService.h"
#include "services/saving/ILifecycleEvents.h"
#include "utils/events/Event.h"

#include <vector>

namespace mibble::engine {
class EventSystem;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui {
class Backdrop;
}

namespace mibble::games::words {

class JumpOverMiniGame final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* LetsLearnNewWordAudio = "LetsLearnNewWord";
    static constexpr const char* ClickOnSource = "ClickOn";
    static constexpr const char* AnimalSource = "animal_sound";
    static constexpr const char* ToJumpSource = "ToJump";
    static constexpr const char* StartJumpAudio = "startJumpAudio";
    static constexpr const char* FinishLevelAudio = "finishJumpLevel";
    static constexpr int JumpCount = 4;
    static constexpr double JumpDelay = 0.3;
    static constexpr double MoveTime = 1;
    static constexpr double EndTime = 3;
    static constexpr float StartVolume = 1;
    static constexpr float VolumeSubtrahend = 0.15f;
    static constexpr double VolumeDelay = 0.035;

    struct Parts {
        JumperView& jumper;
        // In jump order; the way scrolls one spacing a jump.
        std::vector<JumpContentView*> contentViews;
        std::vector<Star*> stars;
        engine::RectTransform& way;
        float spacing;
        float leapHeight;
        // Mibble's size, for touching the stars.
        glm::vec2 jumperSize;
        engine::ParticleSystem* confetti = nullptr;
        // Scrolls with the way; none when the topic has no backdrop.
        ui::Backdrop* background = nullptr;
    };
    struct Services {
        LearningWordsMiniGameManager& manager;
        services::input::IInputService& inputService;
        services::saving::ILifecycleEvents& lifecycle;
        engine::EventSystem& eventSystem;
    };
    JumpOverMiniGame(minigame::StageKit kit, Parts parts, Services services);

    // Raised on the first accepted tap of the stage.
    utils::InvokableEvent<> FinishedTutorial;

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    int Count() const { return _count; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(double deltaSeconds) override;

private:
    engine::Task<> Intro();
    engine::Task<> PlaySoundWithId(std::string id, content::SoundRef clip);
    engine::Task<> SetAudioFade();
    void HandleDownPointer(const services::input::InputPointer& pointer);
    engine::Task<> JumpOnce();
    engine::Task<> FinishJumpState();
    void Scroll(float offset);
    void TouchStars();
    bool Destroyed() const { return _destroyed; }

    Parts _parts;
    Services _services;
    StageSounds _sounds;
    std::vector<content::SoundRef> _audioClips;
    services::audio::SourceHandle _audioSource, _animalSource, _jumpSource, _finishAudio;
    engine::TweenPtr _moveAnimation;
    engine::Subscription _pointerDown;
    engine::Subscription _focus;
    int _count = 0;
    float _scrolled = 0;
    bool _isPointerDown = false;
    bool _isPaused = false;
    bool _tutorFinished = false;
    bool _isFocus = true;
    bool _audioFade = false;
    float _audioVolume = StartVolume;
    bool _startAudioPlaying = false;
    bool _destroyed = false;
};

} // namespace mibble::games::words
