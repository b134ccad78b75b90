/*
 * Dresses a card and animates its shape when a pair is found. Setup places the shape and colours
 * the plate, and ShowWinEmote needs the figure that Setup stored. SetPause works on the tween and
 * particles that ShowWinEmote started.
 */
#include "games/figures/pairs/SearchForPairedPicturesItem.h"

#include "engine/scene/Node.h"

namespace mibble::games::figures {

SearchForPairedPicturesItem::SearchForPairedPicturesItem(engine::TweenRunner& tweens, Parts parts)
    : _tweens(tweens)
    , _background(parts.background)
    , _pattern(parts.pattern)
    , _winParticles(parts.winParticles)
    , _itemPoint(parts.itemPoint)
    , _tileSize(parts.tileSize)
    , _maxSize(parts.maxSize)
{
}

void SearchForPairedPicturesItem::Setup(std::string type, BaseFigure& figure, const FigureBgData& data)
{
    _figureType = std::move(type);
    _figure = engine::Weak<BaseFigure>(&figure);
    auto& view = figure.GetNode();
    if (_itemPoint) {
        // The scale is copied as a local value but the position as a world one, so the shape need
        // not be a child of the card.
        view.SetLocalScale(_itemPoint->LocalScale());
        view.SetWorldPosition(_itemPoint->WorldPosition());
    }
    if (_background)
        _background->SetTint(data.Color);
    if (_pattern) {
        _pattern->SetSprite(data.Pattern);
        _pattern->SetMode(engine::SpriteRenderer::Mode::Tiled);
        _pattern->SetSize(_tileSize);
    }
    view.SetActive(true);
}

engine::Task<> SearchForPairedPicturesItem::ShowWinEmote()
{
    if ((_scaleTween && _scaleTween->Active()) || !_figure)
        co_return;
    if (_winParticles)
        _winParticles->Play();
    // The shape laughs while it grows.
    _figure->ShowAlternativeFace();
    auto& view = _figure->GetNode();
    glm::vec3 s = view.LocalScale();
    // The growth is added, not multiplied: a scale of 0.5 with a _maxSize of 0.2 ends at 0.7.
    _scaleTween = _tweens.Scale(view, {s.x + _maxSize, s.y + _maxSize, 1}, 1);
    auto tween = _scaleTween;
    co_await tween;
    _scaleTween = nullptr;
    // Checked again because the shape may have gone while the tween ran.
    if (_figure)
        _figure->ShowDefaultFace();
}

void SearchForPairedPicturesItem::SetPause(bool isPaused)
{
    if (_scaleTween)
        isPaused ? _scaleTween->Pause() : _scaleTween->Play();
    if (!_winParticles)
        return;
    if (isPaused && _winParticles->Busy()) {
        _winParticles->SetEnabled(false);
        // Remembers that the pause switched the particles off, so resuming does not enable a
        // system that was idle when the pause came.
        _particlesPaused = true;
    } else if (!isPaused && _particlesPaused) {
        _winParticles->SetEnabled(true);
        _particlesPaused = false;
    }
}

} // namespace mibble::games::figures
