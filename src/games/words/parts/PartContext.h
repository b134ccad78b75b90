// Collect the parts: the word's picture shrinks, shakes and splits, its halves fly apart and the picture stays
// behind as a silhouette; the child drags each half, and letting go sends it home. After each half the word is
// said, and when both are back, praise and the stage's end.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigame/parts/ContentPart.h"
#include "minigame/stages/MiniGame.h"
#include "services/input/IInputService.h"

#include <deque>

namespace mibble::games::words {

class PartContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* Shaker = "animalShaker";
    static constexpr const char* PiecesBack = "Oh no! Put the pieces back";
    static constexpr const char* MoveOn = "Great! Let's move on";
    static constexpr const char* Source = "animal_sound";
    static constexpr const char* PartSetSound = "PartSetSound";
    static constexpr const char* DrawFinishSound = "DrawFinishSound";
    static constexpr double Divider = 2;
    // How far each half flies from the picture, in the stage's units.
    static constexpr float Separation = 330;

    struct Parts {
        engine::Node& fullImage;
        engine::SpriteRenderer& fullLevelImage;
        std::vector<minigame::ContentPart*> parts;
        engine::Color backAnimalImage;
        engine::ParticleSystem* finishParticles = nullptr;
    };
    struct Word {
        // The whole picture, and each half's, in the order of the parts.
        engine::SpriteRef sprite;
        std::vector<engine::SpriteRef> halves;
        content::SoundRef firstSound, secondSound;
    };
    PartContext(minigame::StageKit kit, Parts parts, Word word, services::input::IInputService& inputService);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    bool DraggingAllowed() const { return _enableHandling; }

protected:
    void OnDestroy() override;

private:
    void InitAssets();
    engine::Task<> AnimateFullImage();
    engine::Task<> Shake();
    engine::Task<> ScaleAnimation(float scale, double time);
    engine::Task<> RotateAnimation(float z, double time);
    void StartListener();
    minigame::ContentPart* GetPart(glm::vec2 screenPixels);
    void HandlePointerDownListener(const services::input::InputPointer& pointer);
    void HandleOnDragListener(const services::input::InputPointer& pointer);
    void HandlePointerUpListener(const services::input::InputPointer& pointer);
    // The point under the finger in the space of the half's parent.
    glm::vec2 LocalPoint(const engine::Node& half, glm::vec2 screenPixels) const;
    void Finish();
    engine::Task<> HalfBack();
    void PlayQueued(services::audio::SourceHandle source);
    engine::Task<> PlayQueue();
    void ReleaseSounds();

    engine::Weak<engine::Node> _fullImage;
    engine::Weak<engine::SpriteRenderer> _fullLevelImage;
    std::vector<engine::Weak<minigame::ContentPart>> _parts;
    engine::Color _backAnimalImage;
    engine::Weak<engine::ParticleSystem> _finishParticles;
    Word _word;
    services::input::IInputService& _inputService;
    engine::Weak<minigame::ContentPart> _clickedContentPart;
    int _partsOnPlaceCount = 0;
    services::audio::SourceHandle _shakerAudio, _piecesBackAudio, _animalAudio, _finishSoundMoveOn, _finishSound, _partSetSound;
    glm::vec2 _partOffset{0};
    engine::TweenPtr _rotateTween, _scaleTween;
    std::deque<services::audio::SourceHandle> _audioSources;
    bool _isQueuePlauing = false;
    services::audio::SourceHandle _currentInQueue;
    bool _enableHandling = false;
    bool _isSelectPart = false;
    engine::Subscription _down, _move, _up;
};

} // namespace mibble::games::words
