// The pack's shapes as the stages draw them: a shape's view and outline from its entry, and its card's look.
#pragma once
#include "engine/json/Json.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <string>

namespace mibble::engine {
class Node;
class Pictures;
} // namespace mibble::engine

namespace mibble::games::figures {

class BaseFigure;

// Pictures are drawn at twice their reference size; a world unit is a hundred reference pixels.
inline constexpr float kArtPixelsPerUnit = 200;

// A child of `parent` named after the shape, with the shape and its face. Throws std::runtime_error when the entry
// or a picture is missing.
BaseFigure& AddFigureView(engine::Node& parent, engine::Pictures& pictures, const std::string& key, const engine::json::Value& entry);
// The entry's outline as colliders on children of the view's node, for a body on that node.
void AddFigureOutline(engine::Node& view, const engine::json::Value& entry);
// The shape's size in world units.
glm::vec2 FigureSize(const engine::json::Value& entry);

struct FigureCardLook {
    engine::Color color;
    engine::SpriteRef pattern;
};
// Throws std::runtime_error when the entry has no card or its pattern is missing.
FigureCardLook ReadCardLook(engine::Pictures& pictures, const engine::json::Value& entry);

} // namespace mibble::games::figures
