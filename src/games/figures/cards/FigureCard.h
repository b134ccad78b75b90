// One memory card: face down it shows its back; a tap turns it over to its shape. A matched card sparkles, grows
// for a moment and takes no more taps.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "games/figures/cards/FigureType.h"
#include "minigame/model/PauseRegistration.h"

#include <functional>

namespace mibble::games::figures {

class FindFigureCard;

class FigureCard final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double PreviewTime = 1.75;
    static constexpr double FlipTime = 0.2;
    static constexpr double ScaleTime = 1;
    static constexpr float ScaleTo = 1.15f;
    static constexpr float Tilt = 5;

    struct Parts {
        // Turns about y; shows the front or the back.
        engine::Picture& image;
        engine::Color frontColor;
        engine::Color backColor;
        // Shown only on the back.
        engine::Node& backPattern;
        engine::Picture& figure;
        engine::Picture& face;
        engine::ParticleSystem& particle;
        engine::Button& button;
    };
    // Where the face sits on a shape, in the shape picture's own units.
    struct FaceLayout {
        glm::vec2 centre{0};
        glm::vec2 size{0};
    };
    FigureCard(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Parts parts);

    void InitCard(FigureType type, engine::SpriteRef figureSprite, engine::SpriteRef faceSprite, FaceLayout face,
        FindFigureCard& screen, float tilt);
    void Preview();
    engine::Task<> FlipCard();
    void UnReveal();
    void CardGuessed();
    engine::Task<> ScaleAnimate();
    void SetPause(bool isPaused) override;

    FigureType Type() const { return _figureType; }
    // Turned up, or being turned up.
    bool IsSelected() const { return _cardIsSelect; }
    bool IsGuessed() const { return _guessed; }
    // Shows its shape now: what a finger's owner would see.
    bool ShowsFront() const;
    std::function<void(FigureCard&)> OnCardSelect;

protected:
    void OnDestroy() override;

private:
    void HandleCardClick();
    engine::Task<> PreviewAndTurn();
    engine::Task<> Guessed();
    engine::Task<> WaitUnpaused();
    void ShowSide(bool front);

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _image;
    engine::Color _frontColor, _backColor;
    engine::Weak<engine::Node> _backPattern;
    engine::Weak<engine::Picture> _figure;
    engine::Weak<engine::Picture> _face;
    engine::Weak<engine::ParticleSystem> _particle;
    engine::Subscription _click;
    minigame::PauseRegistration _pause;
    FindFigureCard* _screen = nullptr;
    FigureType _figureType = FigureType::Star;
    engine::TweenPtr _flipTween, _scaleTween;
    bool _cardIsSelect = false;
    bool _guessed = false;
    bool _particlePaused = false;
};

} // namespace mibble::games::figures
