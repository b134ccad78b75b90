// One picture card of the choice stage: it pops in, answers a single tap with its punch, drops out of the row
// when it was not the word, and the right one glides to the middle. Its tweens stop while the game is paused.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "minigame/model/PauseRegistration.h"
#include "ui/components/AnimateButton.h"
#include "utils/events/Event.h"

namespace mibble::games::words {

class ChoiceCardsButton final : public ui::components::AnimateButton, public services::pause::IPauseHandler {
public:
    static constexpr double ChoiceAnimationTime = 0.45;
    static constexpr float DistanceThreshold = 5;
    static constexpr float YMove = 700;

    struct Parts {
        engine::Picture& contentImage;
        engine::Picture& buttonSubstrate;
        engine::Button& cardButton;
    };
    ChoiceCardsButton(engine::TweenRunner& tweens, services::pause::IPauseManager& pauseManager, Parts parts);

    void SetView(engine::Color color, engine::SpriteRef picture, std::string word);
    engine::Task<> Show();
    engine::Task<> Hide();
    engine::Task<> MoveToPosition();
    void ChangeHandlingState(bool enabled);
    void SetPause(bool isPaused) override;

    const std::string& Level() const { return _level; }
    bool IsHidden() const { return _isHide; }
    utils::Event<ChoiceCardsButton*>& OnChoiceAnimalsClickEvent() { return _onClick; }

protected:
    void SetUpButton() override;
    void Animate() override;
    void OnDisable() override;

private:
    engine::Task<> Tap();
    engine::Task<> WhileHeld(engine::TweenPtr* slot, engine::TweenPtr tween);

    engine::TweenRunner& _tweens;
    services::pause::IPauseManager& _pauseManager;
    engine::Weak<engine::Picture> _contentImage, _buttonSubstrate;
    engine::Weak<engine::Button> _cardButton;
    minigame::PauseRegistration _pause;
    bool _isHide = false;
    bool _isButtonSelected = false;
    std::string _level;
    engine::TweenPtr _scaleTween, _finishTween, _hideTween;
    utils::InvokableEvent<ChoiceCardsButton*> _onClick;
};

} // namespace mibble::games::words
