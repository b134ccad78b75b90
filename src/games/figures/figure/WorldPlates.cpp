/*
 * Puts a tinted, nine-sliced rounded plate on a node and hands back its renderer, so that the
 * caller can set more, such as the sorting order.
 */
#include "games/figures/figure/WorldPlates.h"

#include "engine/assets/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "games/figures/figure/FigureArt.h"

namespace mibble::games::figures {

namespace {
// The plate's corners take 40 reference pixels, twice that in the picture.
constexpr float kBorderTexels = 80;
} // namespace

engine::SpriteRenderer& AddWorldPlate(engine::Node& node, engine::Pictures& pictures, glm::vec2 size, engine::Color color)
{
    // Copied before the border is set, so the sprite that Load returned keeps its own border.
    auto plate = std::make_shared<engine::Sprite>(*pictures.Load("art/ui/rounded-rect", kArtPixelsPerUnit));
    plate->border = glm::vec4(kBorderTexels);
    auto& renderer = node.Add<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(plate));
    renderer.SetMode(engine::SpriteRenderer::Mode::Sliced);
    renderer.SetSize(size);
    renderer.SetTint(color);
    return renderer;
}

} // namespace mibble::games::figures
