/*
 * Scales one dot between nothing and its full size, and passes reveal and hide calls on to the ink
 * piece this point stands for. Setup comes first: it links the point to its successor and records
 * the scale that showing returns to. The sprite, the ink and the next point are held weakly, so
 * calls do nothing for a sprite or ink that is gone.
 */
#include "games/tracing/path/DrawPoint.h"

#include "engine/scene/Node.h"
#include "games/tracing/ink/GlyphInk.h"

namespace mibble::games::tracing {

DrawPoint::DrawPoint(engine::TweenRunner& tweens, engine::SpriteRenderer& dot, GlyphInk& ink, std::size_t stroke,
                     std::size_t point, engine::Ease ease)
    : _tweens(tweens)
    , _sprite(dot)
    , _ink(ink)
    , _stroke(stroke)
    , _point(point)
    , _ease(ease)
{
}

void DrawPoint::Setup(DrawPoint* nextPoint, float scaler)
{
    // Reads the scale as it stands, so it must run while the dot is full size: after a hide it
    // would record zero and a later show would stay invisible.
    if (_sprite)
        _defaultScale = _sprite->GetNode().LocalScale() * scaler;
    _next = nextPoint;
    // Measured once, so both points must already be in place.
    _direction = nextPoint ? nextPoint->Position() - Position() : glm::vec3(0);
}

void DrawPoint::Reset()
{
    _next.Reset();
    _direction = glm::vec3(0);
}

glm::vec3 DrawPoint::Position() const { return GetNode().WorldPosition(); }

engine::Task<> DrawPoint::ChangeVisibilityStatus(VisibilityStatus status, bool immediately)
{
    if (GetNode().Destroying() || !_sprite)
        co_return;
    auto& dot = _sprite->GetNode();
    // An older tween left running would fight over the same scale.
    _tweens.KillOf(dot);
    glm::vec3 to = status == VisibilityStatus::Show ? _defaultScale : glm::vec3(0);
    if (immediately) {
        dot.SetLocalScale(to);
        _animation.reset();
        co_return;
    }
    _animation = _tweens.Scale(dot, to, AnimationTiming, _ease);
    co_await _animation;
    _animation.reset();
}

void DrawPoint::RevealArea()
{
    if (_ink)
        _ink->Reveal(_stroke, _point);
}

void DrawPoint::HideArea()
{
    if (_ink)
        _ink->Hide(_stroke, _point);
}

bool DrawPoint::AreaRevealed() const { return _ink && _ink->Revealed(_stroke, _point); }

void DrawPoint::SetPause(bool isPaused)
{
    if (_animation)
        isPaused ? _animation->Pause() : _animation->Play();
}

void DrawPoint::CancelAll()
{
    if (_sprite)
        _tweens.KillOf(_sprite->GetNode());
    _animation.reset();
}

} // namespace mibble::games::tracing
