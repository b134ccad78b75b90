/*
 * Runs one card of the matching game: it turns over, reports taps to its screen and celebrates
 * when guessed. _cardIsSelect both blocks further taps and names the side the next flip will show.
 * Flips and scalings are tasks that keep their current tween in a field, where SetPause can hold
 * it. InitCard has to come before the first tap, as a card without a screen ignores taps.
 */
#include "games/figures/cards/FigureCard.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "games/figures/cards/FindFigureCard.h"

namespace mibble::games::figures {

FigureCard::FigureCard(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Parts parts)
    : _pauseManager(pauseManager)
    , _tweens(tweens)
    , _image(parts.image)
    , _frontColor(parts.frontColor)
    , _backColor(parts.backColor)
    , _backPattern(parts.backPattern)
    , _figure(parts.figure)
    , _face(parts.face)
    , _particle(parts.particle)
    , _click(parts.button.OnClick([this] { HandleCardClick(); }))
    , _pause(pauseManager, *this)
{
    ShowSide(false);
}

void FigureCard::InitCard(FigureType type, engine::SpriteRef figureSprite, engine::SpriteRef faceSprite, FaceLayout face,
    FindFigureCard& screen, float tilt)
{
    _screen = &screen;
    _figureType = type;
    if (_figure)
        _figure->SetSprite(std::move(figureSprite));
    if (_face) {
        _face->SetSprite(std::move(faceSprite));
        auto* rect = _face->GetNode().Get<engine::RectTransform>();
        rect->SetAnchoredPosition(face.centre);
        rect->SetSizeDelta(face.size);
    }
    GetNode().SetLocalRotation({0, 0, tilt});
}

void FigureCard::ShowSide(bool front)
{
    if (_image)
        _image->SetColor(front ? _frontColor : _backColor);
    if (_backPattern)
        _backPattern->SetActive(!front);
    if (_figure)
        _figure->GetNode().SetActive(front);
}

// Reads the figure's own active flag, so the answer changes halfway through a flip, and a card
// without a figure never shows its front.
bool FigureCard::ShowsFront() const { return _figure && _figure->GetNode().ActiveSelf(); }

void FigureCard::Preview()
{
    // Marking the card as selected keeps taps out while the child looks at it.
    _cardIsSelect = true;
    ShowSide(true);
    Tasks().Start(PreviewAndTurn());
}

engine::Task<> FigureCard::PreviewAndTurn()
{
    co_await engine::Delay(PreviewTime);
    // Cleared before the flip, because FlipCard turns the card to the side this flag names: here,
    // the back.
    _cardIsSelect = false;
    co_await FlipCard();
}

// SetPause can hold only tweens that already exist, so flips and scalings wait here before making
// their first one. The condition refers to the pause manager itself and not to the card.
engine::Task<> FigureCard::WaitUnpaused()
{
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
}

engine::Task<> FigureCard::FlipCard()
{
    co_await WaitUnpaused();
    if (!_image)
        co_return;
    auto& image = _image->GetNode();
    glm::vec3 r = image.LocalRotation();
    // Only the y angle turns, to 90 and back to 0; x and z keep the values read at the start, so a
    // tilt on this node survives the flip.
    _flipTween = _tweens.Rotate(image, {r.x, 90, r.z}, FlipTime);
    auto half = _flipTween;
    co_await half;
    // At 90 degrees the card is edge-on, so the change of side is not seen. The flag is read now
    // and not at the start, so a change made during the first half counts.
    ShowSide(_cardIsSelect);
    _flipTween = _tweens.Rotate(image, {r.x, 0, r.z}, FlipTime);
    auto back = _flipTween;
    co_await back;
    _flipTween = nullptr;
}

void FigureCard::UnReveal()
{
    _cardIsSelect = !_cardIsSelect;
    Tasks().Start(FlipCard());
}

// Final for this card: the flag and the cancelled click both keep later taps out.
void FigureCard::CardGuessed()
{
    _guessed = true;
    _click.Cancel();
    if (_particle)
        _particle->Play();
    Tasks().Start(Guessed());
}

engine::Task<> FigureCard::Guessed()
{
    co_await ScaleAnimate();
    // The pause registration ends only after the scaling, which must still be held if a pause
    // comes in the middle.
    _pause.End();
}

engine::Task<> FigureCard::ScaleAnimate()
{
    co_await WaitUnpaused();
    if (!_image)
        co_return;
    auto& image = _image->GetNode();
    _scaleTween = _tweens.Scale(image, glm::vec3(ScaleTo, ScaleTo, 1), ScaleTime);
    auto grow = _scaleTween;
    co_await grow;
    _scaleTween = _tweens.Scale(image, glm::vec3(1), ScaleTime);
    auto shrink = _scaleTween;
    co_await shrink;
    _scaleTween = nullptr;
}

void FigureCard::SetPause(bool isPaused)
{
    if (isPaused) {
        if (_particle && _particle->Busy()) {
            _particle->SetEnabled(false);
            // Remembers that the pause stopped the particles, so resuming switches on only what
            // was switched off here.
            _particlePaused = true;
        }
    } else if (_particle && _particlePaused) {
        _particle->SetEnabled(true);
        _particlePaused = false;
    }
    for (auto* tween : {_flipTween.get(), _scaleTween.get()})
        if (tween)
            isPaused ? tween->Pause() : tween->Play();
}

void FigureCard::HandleCardClick()
{
    if (!_screen || !_screen->CanSelect() || _cardIsSelect || _guessed)
        return;
    // Set before the listener runs, so a second tap is dropped even if the card has not begun to
    // turn. The tap itself starts no flip; that is left to the listener.
    _cardIsSelect = true;
    if (OnCardSelect)
        OnCardSelect(*this);
}

void FigureCard::OnDestroy()
{
    _click.Cancel();
    _pause.End();
}

} // namespace mibble::games::figures
