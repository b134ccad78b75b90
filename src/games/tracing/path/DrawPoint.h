// One point of a stroke: a dot that pops in and out, and the piece of ink from it to the next point, which shows
// once the follower reaches it.
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "services/pause/IPauseHandler.h"

namespace mibble::games::tracing {

class GlyphInk;

class DrawPoint final : public engine::Component, public services::pause::IPauseHandler {
public:
    enum class VisibilityStatus { Show = 0, Hide = 1 };
    static constexpr double AnimationTiming = 0.05;

    // `dot` is the point's visible dot (its sprite may be empty: then it shows nothing); the ink piece is
    // `point` of `stroke` in `ink`.
    DrawPoint(engine::TweenRunner& tweens, engine::SpriteRenderer& dot, GlyphInk& ink, std::size_t stroke,
              std::size_t point, engine::Ease ease = engine::Ease::OutBack);

    void Setup(DrawPoint* nextPoint, float scaler);
    void Reset();
    engine::Task<> ChangeVisibilityStatus(VisibilityStatus status, bool immediately);
    void RevealArea();
    void HideArea();
    bool AreaRevealed() const;

    glm::vec3 Position() const;
    engine::SpriteRenderer* Sprite() const { return _sprite.Get(); }
    bool HasDot() const { return _sprite && _sprite->GetSprite(); }
    // World vector to the next point; zero for the last point.
    glm::vec3 Direction() const { return _direction; }
    DrawPoint* NextPoint() const { return _next.Get(); }
    std::size_t Index() const { return _point; }

    void SetPause(bool isPaused) override;
    void CancelAll();

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::SpriteRenderer> _sprite;
    engine::Weak<GlyphInk> _ink;
    std::size_t _stroke, _point;
    engine::Ease _ease;
    engine::TweenPtr _animation;
    glm::vec3 _defaultScale{1};
    glm::vec3 _direction{0};
    engine::Weak<DrawPoint> _next;
};

} // namespace mibble::games::tracing
