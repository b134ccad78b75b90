#include "games/tracing/pointer/DrawPointer.h"

#include "engine/scene/Node.h"

#include <cfloat>
#include <glm/geometric.hpp>

namespace mibble::games::tracing {

namespace {

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

// Tracing moves things in x and y only; each keeps its own depth, so that it stays in front of the ink.
void Place(engine::Node& node, glm::vec3 p) { node.SetWorldPosition({p.x, p.y, node.WorldPosition().z}); }

// A quick finger passes at most this many points between two moves.
constexpr int kCatchUpWindow = 64;

} // namespace

DrawPointer::DrawPointer(engine::Node& lineFollower, float changePointDistance)
    : _lineFollower(lineFollower)
    , _changePointDistance(changePointDistance)
{
}

void DrawPointer::SetPoint(DrawPoint& point)
{
    _point = point;
    _isReachLastPoint = false;
    SetLineFollowerPosition(point);
    point.RevealArea();
    // The dots ahead show the way; behind the follower the ink does.
    Tasks().Start(point.ChangeVisibilityStatus(DrawPoint::VisibilityStatus::Hide, false));
    // Only the dotted points tick, so that a steady finger hears a steady beat rather than a buzz.
    if (_audio && _revealAudio && point.HasDot())
        Tasks().Start(_audio->PlayAudio(_revealAudio, {}));
    if (!point.NextPoint())
        _isReachLastPoint = true;
}

void DrawPointer::PlaceMarker(glm::vec3 position) { Place(GetNode(), position); }

void DrawPointer::SetLineFollowerPosition(const DrawPoint& point)
{
    if (_lineFollower)
        Place(*_lineFollower, point.Position());
}

void DrawPointer::UpdatePosition(glm::vec3 position, float reach)
{
    if (_isReachLastPoint)
        return;
    Place(GetNode(), position);
    if (!_point || !_lineFollower)
        return;
    CatchUp(reach);
    if (!_isReachLastPoint)
        Follow();
}

void DrawPointer::CatchUp(float reach)
{
    // The point ahead nearest the finger, among those the stroke reaches without leaving the finger's reach, if it
    // is nearer than the follower: a quick finger is caught up with, and a part of the stroke that only comes near
    // again after straying off is never jumped to.
    glm::vec3 finger = GetNode().WorldPosition();
    float best = Flat(finger, _lineFollower->WorldPosition());
    DrawPoint* target = nullptr;
    int steps = 0;
    for (DrawPoint* p = _point->NextPoint(); p && steps < kCatchUpWindow; p = p->NextPoint(), ++steps) {
        float d = Flat(finger, p->Position());
        if (d >= reach)
            break;
        if (d < best)
            best = d, target = p;
    }
    while (target && _point && _point.Get() != target)
        SetPoint(*_point->NextPoint());
}

void DrawPointer::Follow()
{
    DrawPoint& current = *_point;
    glm::vec3 p = current.Position();
    glm::vec3 f = GetNode().WorldPosition();
    glm::vec2 d = glm::vec2(current.Direction());
    if (glm::length(d) <= 0.00001f)
        d = glm::vec2(0);
    else
        d = glm::normalize(d);
    glm::vec2 offset = glm::vec2(f) - glm::vec2(p);
    float lengthSquared = glm::dot(d, d);
    glm::vec2 q = lengthSquared < FLT_MIN ? glm::vec2(0) : d * (glm::dot(offset, d) / lengthSquared);
    ClampFollowerMovement({p.x + q.x, p.y + q.y, 0});
    if (auto* next = current.NextPoint(); next && CloseToNextPoint(next->Position()))
        SetPoint(*next);
}

void DrawPointer::ClampFollowerMovement(glm::vec3 c)
{
    if (!_point || !_lineFollower)
        return;
    auto* next = _point->NextPoint();
    glm::vec3 p = _point->Position();
    if (!next) {
        Place(*_lineFollower, p);
        return;
    }
    glm::vec3 n = next->Position();
    float s = Flat(p, n), a = Flat(c, p), b = Flat(c, n);
    if (std::abs(s - (a + b)) < ResultDistanceDispersion)
        Place(*_lineFollower, c);
    else if (a > b)
        Place(*_lineFollower, n);
}

bool DrawPointer::CloseToNextPoint(glm::vec3 nextPos) const
{
    return _lineFollower && Flat(_lineFollower->WorldPosition(), nextPos) <= _changePointDistance;
}

float DrawPointer::DistanceBetweenPointerAndFollower() const
{
    return _lineFollower ? Flat(GetNode().WorldPosition(), _lineFollower->WorldPosition()) : 0.0f;
}

void DrawPointer::ShowPointerPosition()
{
    if (_cancelled)
        return;
    GetNode().SetActive(true);
    if (_lineFollower)
        _lineFollower->SetActive(true);
}

void DrawPointer::HidePointerPosition()
{
    if (_cancelled)
        return;
    GetNode().SetActive(false);
    if (_lineFollower)
        _lineFollower->SetActive(false);
}

void DrawPointer::CancelAll() { _cancelled = true; }

} // namespace mibble::games::tracing
