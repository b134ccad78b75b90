#include "engine/assets/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "games/colors/backgrounds/ColorLevelBackgrounds.h"
#include "games/colors/find/BackgroundItem.h"
#include "games/colors/find/FindColorBackground.h"

namespace mibble::games::colors {

namespace {
constexpr float kPixelsPerUnit = kFindColorPixelsPerUnit;
constexpr float kReferencePerUnit = 100;
constexpr glm::vec2 kFrame{1280, 720};
constexpr glm::vec2 kBaseSize{1600, 720};
// Each object draws its glow's rim, its glow, body and details above the objects before it.
constexpr int kLayersPerObject = 4;
// A soft ink edge around the pale glow, so that it reads on a pale wall or sky as well.
constexpr engine::Color kRim{0x3A / 255.f, 0x31 / 255.f, 0x60 / 255.f, 0.22f};
constexpr float kRimGrowth = 10;

engine::SpriteRenderer& AddPicture(engine::Node& node, engine::SpriteRef sprite, glm::vec2 size, int order)
{
    auto& renderer = node.Add<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size / kReferencePerUnit);
    renderer.SetSortingOrder(order);
    return renderer;
}

} // namespace

std::vector<std::string> FindColorScenePictures(const FindColorScene& scene)
{
    std::vector<std::string> paths{scene.Base};
    for (const auto& object : scene.Objects)
        for (const char* part : {"-outline", "", "-detail"})
            paths.push_back(object.Picture + part);
    return paths;
}

FindColorBackground& CreateFindColorBackground(engine::Node& parent, const FindColorScene& scene, SceneMakers makers, float lead)
{
    auto& root = parent.AddChild("FindColorBackground");
    auto& background = root.Add<FindColorBackground>();
    auto base = makers.pictures.Load(scene.Base, kPixelsPerUnit);
    AddPicture(root.AddChild("Base"), base, kBaseSize, 0);
    // The road the scene comes in along, so the child sees the meadow pan in rather than a bare field: the base
    // mirrored, which meets the scene edge to edge, and that copy again. Mirroring it back would meet it edge to
    // edge too, but with the two copies' suns side by side.
    float width = kBaseSize.x / kReferencePerUnit;
    for (int copy = 1; float(copy - 1) * width < lead; ++copy) {
        auto& node = root.AddChild("Lead");
        node.SetLocalPosition({-float(copy) * width, 0, 0});
        AddPicture(node, base, kBaseSize, 0).SetFlipX(true);
    }
    int order = 1;
    for (const auto& object : scene.Objects) {
        auto& node = root.AddChild(object.Object);
        glm::vec2 centre = (glm::vec2(object.Position.x, kFrame.y - object.Position.y) - kFrame * 0.5f) / kReferencePerUnit;
        node.SetLocalPosition({centre, 0});
        auto outlineSprite = makers.pictures.Load(object.Picture + "-outline", kPixelsPerUnit);
        auto bodySprite = makers.pictures.Load(object.Picture, kPixelsPerUnit);
        // The glow is a few pixels larger than the body on every side, in the same proportion at any size.
        glm::vec2 outlineSize = object.Size * (outlineSprite->PixelSize() / bodySprite->PixelSize());
        auto& outlineNode = node.AddChild("Outline");
        AddPicture(outlineNode.AddChild("Rim"), outlineSprite, outlineSize + glm::vec2(kRimGrowth), order).SetTint(kRim);
        auto& outline = AddPicture(outlineNode, outlineSprite, outlineSize, order + 1);
        outlineNode.SetActive(false);
        auto& body = AddPicture(node.AddChild("Sprite"), bodySprite, object.Size, order + 2);
        body.SetTint(object.Color);
        AddPicture(node.AddChild("Detail"), makers.pictures.Load(object.Picture + "-detail", kPixelsPerUnit), object.Size, order + 3);
        order += kLayersPerObject;
        background.Add(node.Add<BackgroundItem>(makers.pauseManager, makers.tweens, object, outline));
    }
    return background;
}

} // namespace mibble::games::colors
