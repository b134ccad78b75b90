// Small builders the screen templates share: rectangles, labels in the theme's type, Mibble, a backdrop.
#pragma once
#include "engine/anim/Rig.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace mibble::engine {
class Animator;
class Label;
class Node;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui {

struct ScreenKit;

// A child with a rectangle anchored at `anchor` of its parent, `offset` from it, of `size`.
engine::RectTransform& AddRect(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// A child that fills its parent.
engine::RectTransform& AddFill(engine::Node& parent, std::string name);
engine::Label& AddText(engine::Node& node, const ScreenKit& kit, std::string text, float size, engine::Color color);
// Mibble standing with its feet on `node`'s origin, `height` canvas units tall, in its default clip.
engine::Animator& AddMibble(engine::Node& node, const ScreenKit& kit, float height);
// The same, with the rig's clips and the clip each of its triggers names, for those who drive it by trigger.
engine::RigInfo AddMibbleRig(engine::Node& node, const ScreenKit& kit, float height);
// Every picture Mibble's parts and clips show, decoded side by side; held, they stay decoded between screens.
std::vector<engine::SpriteRef> LoadMibblePictures(const ScreenKit& kit);
// A layered scene from the pack behind everything else on the screen that `node` fills.
void AddBackdrop(engine::Node& node, const ScreenKit& kit, const std::string& scene);

} // namespace mibble::ui
