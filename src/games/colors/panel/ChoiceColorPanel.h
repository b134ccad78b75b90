// The answers of one question: the panel slides up from below the screen with one button per colour, lets a
// wrong button fall with a gentle sound, and on the right one tells the stage and slides away. One tap is
// answered at a time; taps during a slide or a fall are dropped.
#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Callbacks.h"
#include "minigame/model/PauseRegistration.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseHandler.h"

#include <functional>
#include <vector>

namespace mibble::engine {
class IDisplay;
class Node;
class RectTransform;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::games::colors {

class ChoiceColorButton;

class ChoiceColorPanel final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr const char* ChoiceColorWrongChoice = "ChoiceAnimalWrongChoice";
    static constexpr float kWideMove = 300;
    static constexpr float kNarrowMove = 250;
    // Screens narrower than this get the smaller buttons and the shorter slide; 16:9 counts as narrower.
    static constexpr float kWideAspect = 1.78f;
    static constexpr double kSlideTime = 0.5;
    static constexpr float kGap = 48;
    // Where the row's centre rests while it shows: its buttons clear the bottom edge, where wrists rest.
    static constexpr float kShownY = 132;

    using MakeButton = std::function<ChoiceColorButton&(engine::Node& panel, engine::Color color)>;
    struct Services {
        services::pause::IPauseManager& pauseManager;
        services::audio::IAudioService& audioService;
        engine::TweenRunner& tweens;
        const engine::IDisplay& display;
    };
    ChoiceColorPanel(Services services, engine::RectTransform& rect, MakeButton makeButton);

    // Shows one button per colour, however many there are.
    void Init(const std::vector<engine::Color>& colors, engine::Color rightColor);
    // Raised once per question, on the right answer.
    [[nodiscard]] engine::Subscription OnButtonClick(std::function<void()> listener) { return _onButtonClick.Add(std::move(listener)); }
    const engine::Color& RightColor() const { return _rightColor; }
    std::vector<ChoiceColorButton*> Buttons() const;
    float PanelMove() const { return _yPanelPosition; }
    void SetPause(bool isPaused) override;

protected:
    void OnDestroy() override;

private:
    void MatchButtons(const std::vector<engine::Color>& colors);
    void SetUpButtonsForResolution();
    void ShowButtons();
    engine::Task<> Slide(float to);
    engine::Task<> HandleColorButtonClick(ChoiceColorButton* button);
    void SetActiveButtons(bool active);

    Services _services;
    engine::Weak<engine::RectTransform> _rect;
    MakeButton _makeButton;
    minigame::PauseRegistration _pause;
    engine::Callbacks<> _onButtonClick;
    std::vector<engine::Weak<ChoiceColorButton>> _colorButtons;
    std::vector<engine::Subscription> _clicks;
    engine::Color _rightColor;
    float _yPanelPosition = kWideMove;
    float _hiddenY = 0;
    bool _isInit = false;
    bool _narrow = false;
    bool _isChoiceCard = false;
    bool _destroyed = false;
    engine::TweenPtr _moveTween;
    services::audio::SourceHandle _audioSource;
};

} // namespace mibble::games::colors
