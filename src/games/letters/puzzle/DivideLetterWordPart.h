// The picture half of a lesson: the word's picture shrinks, shakes and splits in two; the child drags each half,
// which flies home on release and says the word; when both are home, praise, a tune and sparkles finish it.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigame/model/PauseRegistration.h"
#include "minigame/parts/ContentPart.h"
#include "services/audio/IAudioService.h"
#include "services/input/IInputService.h"

#include <deque>
#include <vector>

namespace mibble::games::letters {

struct DivideLetterWordParts {
    engine::Node& fullImage;
    engine::SpriteRenderer& fullAnimalImage;
    // Each half with the side of the picture it shows.
    std::vector<std::pair<minigame::ContentPart*, minigame::Part>> parts;
    // The whole picture's colour once the halves have left it: a faint shadow of where they go.
    engine::Color backAnimalImage;
    engine::ParticleSystem* particles = nullptr;
    // World units around a half that still take its touch.
    float grabMargin = 0.3f;
};

struct DivideLetterWordServices {
    services::input::IInputService& input;
    services::pause::IPauseManager& pauseManager;
    services::audio::IAudioService& audio;
    engine::TweenRunner& tweens;
    engine::Camera& camera;
    const engine::IDisplay& display;
};

class DivideLetterWordPart final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr const char* AnimalShaker = "animalShaker";
    static constexpr const char* PiecesBack = "LetterPutBack";
    static constexpr const char* PartFinishSound = "ChoiceAnimalFinish";
    static constexpr const char* PartSetSound = "PartSetSound";
    static constexpr const char* Excellent = "LetterExcellent";
    static constexpr const char* Source = "animal_sound";
    static constexpr int Divider = 2;

    DivideLetterWordPart(DivideLetterWordParts parts, DivideLetterWordServices services);
    DivideLetterWordPart(const DivideLetterWordPart&) = delete;
    DivideLetterWordPart& operator=(const DivideLetterWordPart&) = delete;
    ~DivideLetterWordPart() override;

    void Setup(std::shared_ptr<const content::LetterAssetData> asset);
    void Launch();
    void SetPause(bool isPaused) override;
    engine::Task<> AnimateImageToZero();
    bool IsComplete() const { return _isComplete; }
    void MovePartsToStartPos();

    // For those who watch it play (the driver): the halves, and whether touches are taken.
    const std::vector<engine::Weak<minigame::ContentPart>>& Parts() const { return _parts; }
    bool AcceptsTouches() const { return _enableHandling && !_isSelectPart; }
    engine::Node& FullImage() const { return _fullImage; }

protected:
    void Update(double deltaSeconds) override;

    // One side of the picture, pivoted on the cut.
    static engine::SpriteRef Half(const engine::SpriteRef& picture, minigame::Part side);

private:
    engine::Task<> Introduction();
    engine::Task<> Shake();
    engine::Task<> Step(engine::TweenPtr* slot, engine::TweenPtr tween);
    engine::Task<> WaitUnpaused();
    engine::Task<> Landing();
    engine::Task<> PlayQueue();
    void PlayQueued(services::audio::SourceHandle source);
    void HandlePointerDownListener(const services::input::InputPointer& pointer);
    void HandleOnDragListener(const services::input::InputPointer& pointer);
    void HandlePointerUpListener(const services::input::InputPointer& pointer);
    glm::vec3 ToWorld(glm::vec3 screen) const;
    services::audio::SourceHandle Hold(const std::string& id);
    void ReleaseAll();

    engine::Node& _fullImage;
    engine::Weak<engine::SpriteRenderer> _fullAnimalImage;
    std::vector<engine::Weak<minigame::ContentPart>> _parts;
    std::vector<minigame::Part> _sides;
    engine::Color _backAnimalImage;
    engine::ParticleSystem* _particles;
    float _grabMargin;
    DivideLetterWordServices _services;
    minigame::PauseRegistration _pause;
    std::shared_ptr<const content::LetterAssetData> _asset;
    engine::Weak<minigame::ContentPart> _clickedContentPart;
    glm::vec3 _partOffset{0};
    std::optional<glm::vec3> _dragTarget;
    int _partsOnPlaceCount = 0;
    bool _isPaused = false;
    bool _enableHandling = false;
    bool _isSelectPart = false;
    bool _isComplete = false;
    bool _launched = false;
    services::audio::SourceHandle _finishSound, _partSetSound, _excellent, _shakerAudio, _wordAudio;
    // Every source fetched, so that each is given back once, whatever the part was doing when it went.
    std::vector<services::audio::SourceHandle> _held;
    engine::TweenPtr _rotateTween, _scaleTween;
    std::deque<services::audio::SourceHandle> _audioSources;
    bool _isQueuePlaying = false;
    services::audio::SourceHandle _currentInQueue;
    engine::Subscription _down, _move, _up;
};

} // namespace mibble::games::letters
