/*
 * Turns a shape's JSON entry into scene nodes, colliders and a card look. Top-level members are
 * fetched through Member, which fails with a readable message, and lengths are brought from
 * reference pixels to world units. AddFigureView has to come before AddFigureOutline, which hangs
 * the colliders on an existing view node.
 */
#include "games/figures/figure/FigureArt.h"

#include "engine/assets/Pictures.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/figures/figure/BaseFigure.h"

#include <stdexcept>

namespace mibble::games::figures {

namespace {

constexpr float kReferencePixelsPerUnit = 100;
constexpr const char* kFolder = "art/figures/";
constexpr const char* kDefaultFace = "face";
constexpr const char* kAlternativeFace = "face-alt";

// The entry counts in reference pixels with y down; the world in units with y up.
glm::vec2 ToWorld(const engine::json::Value& point)
{
    // A point at (50, 30) becomes (0.5, -0.3).
    return {point.at(0).get<float>() / kReferencePixelsPerUnit, -point.at(1).get<float>() / kReferencePixelsPerUnit};
}

// Checks first, so that the error names the missing member; a null entry fails the same way. The
// result refers into the entry, which must outlive it.
const engine::json::Value& Member(const engine::json::Value& entry, const char* name)
{
    if (!entry.is_object() || !entry.contains(name))
        throw std::runtime_error(std::string("The shape has no '") + name + "'");
    return entry.at(name);
}

} // namespace

glm::vec2 FigureSize(const engine::json::Value& entry)
{
    const auto& size = Member(entry, "size");
    // An extent and not a point, so y keeps its sign: (150, 100) becomes (1.5, 1).
    return glm::vec2(size.at(0).get<float>(), size.at(1).get<float>()) / kReferencePixelsPerUnit;
}

BaseFigure& AddFigureView(engine::Node& parent, engine::Pictures& pictures, const std::string& key, const engine::json::Value& entry)
{
    const auto& face = Member(entry, "face");
    // All pictures are loaded before the child is added, so a missing one leaves the parent
    // untouched.
    auto shapeSprite = pictures.Load(kFolder + key, kArtPixelsPerUnit);
    auto defaultFace = pictures.Load(std::string(kFolder) + kDefaultFace, kArtPixelsPerUnit);
    auto alternativeFace = pictures.Load(std::string(kFolder) + kAlternativeFace, kArtPixelsPerUnit);

    auto& node = parent.AddChild(key);
    auto& shape = node.Add<engine::SpriteRenderer>();
    shape.SetSprite(std::move(shapeSprite));
    auto& faceNode = node.AddChild("Face");
    faceNode.SetLocalPosition(glm::vec3(ToWorld(face.at("centre")), -0.01f));
    faceNode.SetLocalScale(face.at("scale").get<float>());
    auto& faceRenderer = faceNode.Add<engine::SpriteRenderer>();
    faceRenderer.SetSprite(defaultFace);
    // The same one-step lead that BaseFigure::SetSortingOrder keeps later.
    faceRenderer.SetSortingOrder(1);
    return node.Add<BaseFigure>(BaseFigure::Parts{shape, faceRenderer, std::move(defaultFace), std::move(alternativeFace)});
}

void AddFigureOutline(engine::Node& view, const engine::json::Value& entry)
{
    int index = 0;
    // An outline may have several parts, each a circle or a polygon on a child of its own:
    // Outline0, Outline1 and so on.
    for (const auto& part : Member(entry, "collider")) {
        auto& node = view.AddChild("Outline" + std::to_string(index++));
        if (part.contains("circle")) {
            const auto& circle = part.at("circle");
            node.Add<engine::CircleCollider>(circle.at("radius").get<float>() / kReferencePixelsPerUnit, ToWorld(circle.at("centre")));
            continue;
        }
        std::vector<glm::vec2> points;
        for (const auto& point : part.at("polygon"))
            points.push_back(ToWorld(point));
        node.Add<engine::PolygonCollider>(std::move(points));
    }
}

FigureCardLook ReadCardLook(engine::Pictures& pictures, const engine::json::Value& entry)
{
    const auto& card = Member(entry, "card");
    return {engine::Color::Parse(card.at("color").get<std::string>()),
        pictures.Load(kFolder + card.at("pattern").get<std::string>(), kArtPixelsPerUnit)};
}

} // namespace mibble::games::figures
