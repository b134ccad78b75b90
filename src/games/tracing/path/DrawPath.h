// One stroke of a glyph: its points in writing order, their dots shown and hidden one after another, and the
// guide that hops along the dots from the start to show where and which way to trace.
#pragma once
#include "engine/scene/Component.h"
#include "games/tracing/path/DrawPoint.h"

#include <vector>

namespace mibble::games::tracing {

class DrawPath final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double GuideHopTime = 0.3;
    static constexpr double GuideRestTime = 0.1;

    DrawPath(engine::TweenRunner& tweens, std::vector<DrawPoint*> points);

    // Either sprite may be empty: the authored dot stays.
    void Setup(engine::Node* pathGuide, engine::SpriteRef pathStart, engine::SpriteRef pathEnd);
    DrawPoint& GetStartPoint() const;
    DrawPoint& LastPoint() const;
    std::size_t PointCount() const { return _points.size(); }
    DrawPoint& Point(std::size_t index) const;

    engine::Task<> Show();
    engine::Task<> Hide();
    void RevealedArea();
    void UndoRevealedArea();
    void ShowPathGuider();
    void HidePathGuider();
    bool GuideRunning() const { return _showPathGuide; }

    void SetPause(bool isPaused) override;

private:
    engine::Task<> GuideLoop(unsigned run);
    engine::Task<> ChangeAll(DrawPoint::VisibilityStatus status);
    // The guide keeps its depth in front of the glyph.
    void PlaceGuide(glm::vec3 at);

    engine::TweenRunner& _tweens;
    std::vector<engine::Weak<DrawPoint>> _points;
    // The points the guide hops between: those with a dot.
    std::vector<std::size_t> _stops;
    engine::Weak<engine::Node> _pathGuide;
    bool _showPathGuide = false;
    // A loop that was stopped and restarted before it woke must not run beside the new one.
    unsigned _guideRun = 0;
    engine::TweenPtr _guiderTween;
};

} // namespace mibble::games::tracing
