// Turns a finger's screen positions into paint on the paintable picture under them.
#pragma once
#include "games/words/painter/LevelPaintItem.h"

#include <vector>

namespace mibble::games::words {

class MeshPainter {
public:
    explicit MeshPainter(std::vector<LevelPaintItem*> items) : _items(std::move(items)) {}

    // True when a spot was painted. The very position painted at last is passed over.
    bool Paint(glm::vec3 mousePosition);
    // Ends the stroke: the picture forgets its last spot.
    void Stop();

private:
    std::vector<LevelPaintItem*> _items;
    LevelPaintItem* _paintItem = nullptr;
    glm::vec3 _prevPos{0};
};

} // namespace mibble::games::words
