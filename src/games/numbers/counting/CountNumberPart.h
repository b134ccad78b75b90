// The counting half of the number lesson: a row of slots for the level's number, things scattered below to tap
// one by one into the slots while the numeral counts up, a pointing hand for who has not yet counted anything or
// has stopped, and a little celebration with the number's name at the end.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/render/Camera.h"
#include "games/numbers/counting/CountNumberCompleteTable.h"
#include "games/numbers/counting/CountNumberItemController.h"
#include "services/input/IInputService.h"
#include "services/pause/IPauseHandler.h"
#include "services/saving/ISavingService.h"

#include <map>
#include <vector>

namespace mibble::games::numbers {

// One look of the things to count: the picture tapped, and its outline that marks a slot.
struct CountNumberViewData {
    engine::SpriteRef Item;
    engine::SpriteRef Stroke;
};

class CountNumberPart final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr const char* CountNumberPartTutorialComplete = "CountNumberPartTutorialComplete";
    static constexpr double HintPulseTime = 0.5;

    // Audio ids.
    static constexpr const char* RevealID = "DrawLetterSound";
    static constexpr const char* DrawItemPronounce = "DrawItemPronounce";
    static constexpr const char* WinID = "ChoiceAnimalFinish";
    static constexpr const char* Particle = "partical_sound";
    static constexpr const char* Star = "starAudio";
    static constexpr const char* Finish = "finishJumpLevel";
    static constexpr const char* Install = "DragPartInstallSound";
    static constexpr const char* Wind = "startJumpAudio";

    struct Services {
        services::input::IInputService& inputService;
        services::audio::IAudioService& audioService;
        services::saving::ISavingService& savingService;
        services::pause::IPauseManager& pauseManager;
        engine::TweenRunner& tweens;
        engine::IRandom& random;
        const engine::Camera& camera;
        const engine::IDisplay& display;
    };
    struct Parts {
        CountNumberItemController& controller;
        CountNumberCompleteTable& table;
        engine::ParticleSystem& particlesConfetti;
        std::vector<CountNumberViewData> looks;
        // The pointing hand.
        engine::Node& helper;
        double tutorialCountDownValue = 6;
        float itemSize = 1.15f;
    };
    CountNumberPart(Services services, Parts parts);

    // Throws std::invalid_argument when there is no look to choose from.
    void Setup(int number, content::SoundRef pronunciation);
    // Starts counting and returns; IsComplete tells when it is over.
    void Launch();
    bool IsComplete() const { return _isComplete; }
    CountNumberCompleteTable& Table() { return *_table; }
    void SetPause(bool isPaused) override;

protected:
    void Update(double deltaSeconds) override;
    void OnDestroy() override;

private:
    engine::Task<> Count();
    void HandlePointerDown(const services::input::InputPointer& pointer);
    void ControllerOnCount(CountNumberItem& item);
    void TableOnSlotFull();
    engine::Task<> Finale();
    engine::Task<> ShowTutor();
    void HideTutor();
    void EnableTutorialCountdown();
    void ReleaseSources();
    services::audio::SourceHandle Source(const char* id) { return _sources[id]; }
    // Hands a source on to whoever gives it back.
    services::audio::SourceHandle TakeSource(const char* id);

    Services _services;
    engine::Weak<CountNumberItemController> _controller;
    engine::Weak<CountNumberCompleteTable> _table;
    engine::Weak<engine::ParticleSystem> _particlesConfetti;
    engine::Weak<engine::Node> _helper;
    std::vector<CountNumberViewData> _looks;
    double _tutorialCountDownValue;
    float _itemSize;
    services::saving::ISaveContainer<bool>* _tutorialCompleted = nullptr;

    CountNumberViewData _look;
    content::SoundRef _currentPronounce;
    std::map<std::string, services::audio::SourceHandle, std::less<>> _sources;
    int _neadedCount = 0;
    int _currentCount = 0;
    bool _isComplete = false;
    bool _launched = false;
    bool _enableInputHandling = false;
    bool _isPause = false;
    bool _tutorialCountDownEnabled = false;
    double _tutorialCountDown = 0;
    engine::Subscription _pointerDown;
    engine::Subscription _counts;
    engine::Subscription _slotFull;
    minigame::HeldTweens _tutorTween;
};

} // namespace mibble::games::numbers
