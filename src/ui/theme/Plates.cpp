/*
 * Adds nine-sliced pictures whose corners come out at the radius asked for. AddPlate and AddFrame
 * differ only in the art they pass to AddSliced.
 */
#include "ui/theme/Plates.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace mibble::ui::theme {

namespace {
// The rounded rectangle and ring are 96 px with 32 px corners, rasterised at twice that.
constexpr float kCornerTexels = 64;

engine::Picture& AddSliced(engine::Node& node, engine::Pictures& pictures, const char* art, engine::Color color, float radius)
{
    // The border is set on a copy, so the sprite that Load returned stays unchanged.
    auto sliced = std::make_shared<engine::Sprite>(*pictures.Load(art));
    sliced->border = glm::vec4(kCornerTexels);
    auto& picture = node.Add<engine::Picture>();
    picture.SetSprite(std::move(sliced));
    picture.SetType(engine::ImageType::Sliced);
    // A radius of 16 gives 64 / 16 = 4 texels per unit, so the 64-texel corner spans 16 units. The
    // radius must be above zero.
    picture.SetPixelsPerUnit(kCornerTexels / radius);
    picture.SetColor(color);
    return picture;
}
} // namespace

engine::Picture& AddPlate(engine::Node& node, engine::Pictures& pictures, engine::Color color, float radius)
{
    return AddSliced(node, pictures, "art/ui/rounded-rect", color, radius);
}

engine::Picture& AddFrame(engine::Node& node, engine::Pictures& pictures, engine::Color color, float radius)
{
    return AddSliced(node, pictures, "art/ui/rounded-ring", color, radius);
}

} // namespace mibble::ui::theme
