/*
 * Keeps a stroke's points as weak references and runs two things over them: the dots, animated in
 * turn by ChangeAll, and the guide, moved by GuideLoop. Setup must come first, as it links the
 * points and works out the stops that the loop hops between. ShowPathGuider and HidePathGuider
 * steer the loop through a flag and a run number, which it checks again after its waits.
 */
#include "games/tracing/path/DrawPath.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::games::tracing {

DrawPath::DrawPath(engine::TweenRunner& tweens, std::vector<DrawPoint*> points)
    : _tweens(tweens)
{
    // LastPoint subtracts one from the size, which would wrap around on an empty stroke.
    if (points.empty())
        throw std::invalid_argument("a stroke needs at least one point");
    for (auto* point : points)
        _points.emplace_back(point);
}

DrawPoint& DrawPath::Point(std::size_t index) const
{
    auto* point = _points.at(index).Get();
    if (!point)
        throw std::logic_error("a stroke's point is gone");
    return *point;
}

DrawPoint& DrawPath::GetStartPoint() const { return Point(0); }
DrawPoint& DrawPath::LastPoint() const { return Point(_points.size() - 1); }

void DrawPath::Setup(engine::Node* pathGuide, engine::SpriteRef pathStart, engine::SpriteRef pathEnd)
{
    _pathGuide = pathGuide;
    _stops.clear();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        auto& point = Point(i);
        point.Reset();
        point.HideArea();
        // In a stroke of a single point that point is both first and last, so the end sprite
        // replaces the start sprite and the scaler is 3.
        bool last = i + 1 == _points.size();
        if (i == 0 && pathStart && point.Sprite())
            point.Sprite()->SetSprite(pathStart);
        float scaler = 1;
        if (last && pathEnd && point.Sprite()) {
            point.Sprite()->SetSprite(pathEnd);
            scaler = 3;
        }
        point.Setup(last ? nullptr : &Point(i + 1), scaler);
        // Hidden at once, so the call completes without waiting.
        Tasks().Start(point.ChangeVisibilityStatus(DrawPoint::VisibilityStatus::Hide, true));
        if (point.HasDot())
            _stops.push_back(i);
    }
    // The loop takes stop 0 to be the start point, where PlaceGuide puts the guide. Dots on points
    // 3 and 6 therefore give the stops 0, 3, 6, and a stroke without dots gives just 0, where the
    // guide blinks in place.
    if (_stops.empty() || _stops.front() != 0)
        _stops.insert(_stops.begin(), 0);
}

engine::Task<> DrawPath::ChangeAll(DrawPoint::VisibilityStatus status)
{
    // Awaiting inside the loop makes the dots change one by one. The weak reference is read afresh
    // each time, since a point may go while an earlier one animates.
    for (std::size_t i = 0; i < _points.size(); ++i)
        // Points without a dot have nothing to animate and take no time; a point the follower has passed while
        // the dots were still coming keeps its dot hidden.
        if (auto* point = _points[i].Get(); point && !(status == DrawPoint::VisibilityStatus::Show && point->AreaRevealed()))
            co_await point->ChangeVisibilityStatus(status, !point->HasDot());
}

engine::Task<> DrawPath::Show() { return ChangeAll(DrawPoint::VisibilityStatus::Show); }
engine::Task<> DrawPath::Hide() { return ChangeAll(DrawPoint::VisibilityStatus::Hide); }

void DrawPath::RevealedArea()
{
    for (auto& point : _points)
        if (point)
            point->RevealArea();
}

void DrawPath::UndoRevealedArea()
{
    for (auto& point : _points)
        if (point)
            point->HideArea();
}

void DrawPath::PlaceGuide(glm::vec3 at)
{
    _pathGuide->SetWorldPosition({at.x, at.y, _pathGuide->WorldPosition().z});
}

void DrawPath::ShowPathGuider()
{
    if (!_pathGuide || _showPathGuide)
        return;
    _showPathGuide = true;
    PlaceGuide(GetStartPoint().Position());
    Tasks().Start(GuideLoop(++_guideRun));
}

engine::Task<> DrawPath::GuideLoop(unsigned run)
{
    // If the guide is hidden and shown again while loop 1 sleeps, the flag is true once more but
    // _guideRun is 2, so loop 1 leaves and loop 2 carries on.
    auto running = [this, run] { return _showPathGuide && _guideRun == run && _pathGuide; };
    co_await engine::NextFrame();
    if (!running())
        co_return;
    _pathGuide->SetActive(true);
    std::size_t stop = 0;
    while (running()) {
        // With stops 0, 3, 6 the guide makes two hops of 0.3 seconds, rests 0.1 at the end,
        // vanishes, waits another 0.1 back at the start and reappears: about 0.8 seconds a round.
        ++stop;
        if (stop < _stops.size()) {
            glm::vec3 to = Point(_stops[stop]).Position();
            _guiderTween = _tweens.Move(*_pathGuide, {to.x, to.y, _pathGuide->WorldPosition().z}, GuideHopTime, engine::Ease::Linear);
            co_await _guiderTween;
            continue;
        }
        stop = 0;
        co_await engine::Delay(GuideRestTime);
        if (!running())
            co_return;
        _pathGuide->SetActive(false);
        PlaceGuide(GetStartPoint().Position());
        co_await engine::Delay(GuideRestTime);
        if (!running())
            co_return;
        _pathGuide->SetActive(true);
    }
}

void DrawPath::HidePathGuider()
{
    if (!_pathGuide || !_showPathGuide)
        return;
    // The flag falls before the tween is completed, so a loop woken by that finds running() false
    // and does not switch the guide on again.
    _showPathGuide = false;
    _pathGuide->SetActive(false);
    _tweens.KillOf(*_pathGuide);
    if (auto tween = std::exchange(_guiderTween, {}))
        tween->Complete();
}

void DrawPath::SetPause(bool isPaused)
{
    for (auto& point : _points)
        if (point)
            point->SetPause(isPaused);
    if (_guiderTween)
        isPaused ? _guiderTween->Pause() : _guiderTween->Play();
}

} // namespace mibble::games::tracing
