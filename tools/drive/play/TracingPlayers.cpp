#include "play/TracingPlayers.h"

#include "games/tracing/part/DrawLetterPart.h"

namespace mibble::drive {

bool TraceStroke(Finger& finger, const games::tracing::DrawLetterPart& part)
{
    auto* stroke = part.CurrentPath();
    if (!part.AcceptsTouches() || !stroke || part.Movement()->isPointDown)
        return false;
    std::vector<glm::vec2> path;
    for (std::size_t i = 0; i < stroke->PointCount(); ++i)
        path.push_back(finger.ToScreen(part.GetNode(), stroke->Point(i).Position()));
    // A moment on the end, as a finger rests before it lifts.
    path.push_back(path.back());
    finger.Drag(path);
    return true;
}

} // namespace mibble::drive
