// The last step of a word: the child drags the word's picture onto its outline. It cannot be failed: a release
// anywhere brings the picture home, Mibble dances and smiles, and the stage ends with praise.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/particles/ParticleSystem.h"
#include "games/words/drag/DragItem.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/stages/MiniGame.h"

namespace mibble::games::words {

class DragAndDropMiniGame final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* LastStepClipSourceId = "the_last_step";
    static constexpr const char* ClipSourceId = "animal_sound";
    static constexpr const char* PartInstallSound = "DragPartInstallSound";
    static constexpr const char* FinishLevelAudio = "finishJumpLevel";
    static constexpr const char* ExcellentClipSourceId = "LetterExcellent";

    struct Parts {
        DropItem& dropItem;
        DragItem& dragItem;
        engine::ParticleSystem* partical = nullptr;
        minigame::MibbleAnimationView* mibble = nullptr;
    };
    DragAndDropMiniGame(minigame::StageKit kit, Parts parts, content::SoundRef audioClip);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    // The picture follows the finger from here on.
    bool Started() const { return _started; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Intro();
    engine::Task<> Success();
    engine::Task<> MibbleAnimation();
    engine::Task<> PlayToEnd(services::audio::SourceHandle source);
    void ReleaseSource();

    engine::Weak<DropItem> _dropItem;
    engine::Weak<DragItem> _dragItem;
    engine::Weak<engine::ParticleSystem> _partical;
    engine::Weak<minigame::MibbleAnimationView> _mibble;
    content::SoundRef _audioClip;
    services::audio::SourceHandle _introAudioSource, _triggerSource, _audioSource;
    engine::Subscription _enterTrigger;
    bool _isPause = false;
    bool _started = false;
};

} // namespace mibble::games::words
