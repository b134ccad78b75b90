/*
 * Offers each new finger position to the pictures in list order and remembers the first one hit,
 * so that Stop can end the stroke on it.
 */
#include "games/words/painter/MeshPainter.h"

#include <glm/geometric.hpp>

namespace mibble::games::words {

bool MeshPainter::Paint(glm::vec3 mousePosition)
{
    glm::vec3 moved = mousePosition - _prevPos;
    if (glm::dot(moved, moved) < 1e-10f)
        return false;
    // Stored before the hit test, so a repeated position that missed every picture is skipped too.
    _prevPos = mousePosition;
    for (auto* item : _items)
        if (auto uv = item->HitAt({mousePosition.x, mousePosition.y})) {
            _paintItem = item;
            // The first picture hit decides, even when it is transparent there: those later in the
            // list get no try.
            return item->Paint(*uv);
        }
    return false;
}

void MeshPainter::Stop()
{
    if (_paintItem)
        _paintItem->Stop();
    _paintItem = nullptr;
}

} // namespace mibble::games::words
