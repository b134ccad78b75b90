// The white plates of the pack as nine-sliced pictures, tinted by the theme and rounded to any radius.
#pragma once
#include "engine/render/Color.h"

namespace mibble::engine {
class Node;
class Picture;
class Pictures;
} // namespace mibble::engine

namespace mibble::ui::theme {

// Adds a rounded plate of `color` with corners of `radius` canvas units to `node`, which has a RectTransform.
engine::Picture& AddPlate(engine::Node& node, engine::Pictures& pictures, engine::Color color, float radius);

// Adds a rounded frame of `color`, `radius / 2` thick, whose open middle has corners of `radius * 9 / 16`: laid over
// a picture that reaches under it, it rounds the picture's corners.
engine::Picture& AddFrame(engine::Node& node, engine::Pictures& pictures, engine::Color color, float radius);

} // namespace mibble::ui::theme
