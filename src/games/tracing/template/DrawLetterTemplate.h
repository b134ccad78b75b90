// A glyph as the pack describes it for tracing: its box, its stroke width and its strokes in writing order, each a
// chain of points sampled evenly along smooth segments. Glyph units, y down, origin at the box's top left.
#pragma once
#include "engine/json/Json.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace mibble::games::tracing {

struct StrokeTemplate {
    std::vector<glm::vec2> points;
    // Cubic segments joined end to end, four control points each.
    std::vector<std::array<glm::vec2, 4>> segments;
};

struct DrawLetterTemplate {
    std::string glyph;
    glm::vec2 box{0};
    float strokeWidth = 0;
    // Distance between neighbouring points.
    float spacing = 0;
    std::vector<StrokeTemplate> strokes;

    // Throws std::runtime_error naming what is wrong: a glyph with no strokes, or a stroke with no points, cannot
    // be traced.
    static DrawLetterTemplate FromJson(const engine::json::Value& json);
};

} // namespace mibble::games::tracing
