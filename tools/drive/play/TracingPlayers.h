// Tracing as a finger does it, for every game that has the child trace a glyph.
#pragma once
#include "play/Finger.h"

namespace mibble::games::tracing {
class DrawLetterPart;
}

namespace mibble::drive {

// Traces the stroke the part is waiting for from its start to its end; false when it takes no touch yet.
bool TraceStroke(Finger& finger, const games::tracing::DrawLetterPart& part);

} // namespace mibble::drive
