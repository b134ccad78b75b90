#include "ui/theme/Plates.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace mibble::ui::theme {

namespace {
// The rounded rectangle is 96 px with 32 px corners, rasterised at twice that.
constexpr float kCornerTexels = 64;
} // namespace

engine::Picture& AddPlate(engine::Node& node, engine::Pictures& pictures, engine::Color color, float radius)
{
    auto sliced = std::make_shared<engine::Sprite>(*pictures.Load("art/ui/rounded-rect"));
    sliced->border = glm::vec4(kCornerTexels);
    auto& picture = node.Add<engine::Picture>();
    picture.SetSprite(std::move(sliced));
    picture.SetType(engine::ImageType::Sliced);
    picture.SetPixelsPerUnit(kCornerTexels / radius);
    picture.SetColor(color);
    return picture;
}

} // namespace mibble::ui::theme
