/*
 * Builds the whole introduction as a tree under one stage node: walls and a ground, a shadow, a
 * row of falling shapes with their sparkles, and the skip button. The room between the walls is
 * worked out from the camera's width, and the shapes' places follow from it. The shapes are left
 * switched off, and the context added last gets pointers to them and switches them on one by one.
 */
#include "games/figures/intro/IntroductoryTemplate.h"

#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/PackagedResources.h"
#include "engine/assets/Pictures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ports/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "games/figures/figure/FigureArt.h"
#include "games/figures/figure/FigureKeys.h"
#include "games/figures/figure/Sparkles.h"
#include "games/figures/intro/FigureIntroductoryContext.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"

#include <algorithm>

namespace mibble::games::figures {

namespace {

constexpr const char* kAsker = "FigureIntroductoryContext";
// Where the shapes come to rest: a little into the painted floor, so they stand on it rather than on its edge.
constexpr float kGroundY = -2.45f;
// The widest room the heap gets, so that on a long screen it stays a heap.
constexpr float kMaxRoom = 10.5f;
// Mibble stands at the left edge, out of the heap's way.
constexpr float kMibbleRoom = 2.5f;
// Gap between the right wall's inner face and the edge of the screen.
constexpr float kEdgeRoom = 0.5f;
constexpr float kFigureScale = 0.62f;
constexpr float kSkipDiameter = 1.1f;
constexpr engine::ColliderMaterial kFigureMaterial{0.5f, 0.3f, 1};

// A still box given by its centre and full size, with a collider and no picture.
void AddWall(engine::Node& stage, const char* name, glm::vec2 centre, glm::vec2 size)
{
    auto& wall = stage.AddChild(name);
    wall.SetLocalPosition({centre, 0});
    wall.Add<engine::BoxCollider>(size);
}

// A round plate with its icon as a child one sorting step above it. It has no collider: the
// context tests a tap by distance from this node's centre.
engine::Node& AddSkipButton(engine::Node& stage, engine::Pictures& pictures, glm::vec2 at)
{
    auto& button = stage.AddChild("SkipButton");
    button.SetLocalPosition({at, -0.5f});
    auto& disc = button.Add<engine::SpriteRenderer>();
    disc.SetSprite(pictures.Load("art/ui/button-round", kArtPixelsPerUnit));
    disc.SetSize(glm::vec2(kSkipDiameter, kSkipDiameter * 118 / 112));
    disc.SetSortingOrder(20);
    auto& icon = button.AddChild("Icon");
    icon.SetLocalPosition({0, 0.03f, -0.01f});
    auto& glyph = icon.Add<engine::SpriteRenderer>();
    glyph.SetSprite(pictures.Load("art/ui/icon-skip", kArtPixelsPerUnit));
    glyph.SetSize(glm::vec2(kSkipDiameter * 0.55f));
    glyph.SetSortingOrder(21);
    return button;
}

} // namespace

minigame::IMiniGame& IntroductoryTemplate(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto& random = container.Resolve<engine::IRandom>({}, kAsker);
    auto figures = DrawableFigures(container.Resolve<content::IGameContentOrderProvider>({}, kAsker),
        container.Resolve<content::PackagedResources>({}, kAsker));

    auto& stage = parent.AddChild("FigureIntroductoryContext");
    stage.Add<engine::PhysicsWorld>();
    float half = kit.camera.HalfWidth(kit.display.PixelSize());
    float right = half - kEdgeRoom;
    // The left wall stands clear of Mibble or kMaxRoom from the right one, whichever leaves less
    // room. A half width of 4.8 gives right 4.3 and left -2.3, a room of 6.6; a half width of 7
    // gives 6.5 and -4, the full 10.5.
    float left = std::max(-half + kMibbleRoom, right - kMaxRoom);
    float middle = (left + right) / 2;
    float halfRoom = (right - left) / 2;
    // Each box is 2 thick and its centre is moved out by 1, so the inner faces lie exactly at
    // kGroundY, `left` and `right`. The side walls reach from -6 up to 18, well above where the
    // shapes start.
    AddWall(stage, "Ground", {0, kGroundY - 1}, {60, 2});
    AddWall(stage, "LeftWall", {left - 1, 6}, {2, 24});
    AddWall(stage, "RightWall", {right + 1, 6}, {2, 24});

    // The holder carries the flat, wide proportions and the child the growth, so the context can
    // tween the child's scale without knowing the room's width.
    auto& shadowHolder = stage.AddChild("ShadowHolder");
    shadowHolder.SetLocalPosition({middle, kGroundY + 0.05f, 0.5f});
    shadowHolder.SetLocalScale({halfRoom * 0.55f, 0.28f, 1});
    auto& shadow = shadowHolder.AddChild("Shadow");
    shadow.SetLocalScale(0.2f);
    auto& shade = shadow.Add<engine::SpriteRenderer>();
    shade.SetSprite(kit.pictures.Load("art/particles/soft-circle", kArtPixelsPerUnit));
    shade.SetSize(glm::vec2(1, 1));
    shade.SetTint(engine::Color(ui::theme::shadows::Ground.r, ui::theme::shadows::Ground.g, ui::theme::shadows::Ground.b, 0.3f));

    auto& sparkles = stage.AddChild("Sparkles");
    std::vector<PhysicsFigure*> views;
    // Keeps the centres of the outermost shapes 1.2 units from the walls.
    float spread = halfRoom - 1.2f;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        auto& holder = stage.AddChild("Falling" + figures[i].key);
        // A lone shape goes to the middle, which also avoids dividing by zero. With five shapes
        // and a spread of 2, the places before the sides alternate are -2, -1, 0, 1 and 2.
        float x = figures.size() > 1 ? -spread + 2 * spread * float(i) / float(figures.size() - 1) : 0;
        // Alternate sides, so the heap builds from both ends towards the middle.
        x = i % 2 ? -x : x;
        // Starting heights go round 4.6, 4.95 and 5.3, and each shape gets a slightly different
        // depth.
        holder.SetLocalPosition({middle + x, 4.6f + 0.35f * float(i % 3), -0.01f * float(i)});
        holder.SetLocalRotation({0, 0, random.Range(-40.0f, 40.0f)});
        holder.SetLocalScale(kFigureScale);
        auto& view = AddFigureView(holder, kit.pictures, figures[i].key, figures[i].entry);
        view.SetSortingOrder(2 * int(i));
        AddFigureOutline(view.GetNode(), figures[i].entry);
        // The colliders are looked up after AddFigureOutline has run, as the material has to be
        // set on each one found.
        std::vector<engine::Collider*> outline;
        view.GetNode().GetAllInChildren(outline, true);
        for (auto* collider : outline)
            collider->SetMaterial(kFigureMaterial);
        auto& body = holder.Add<engine::RigidBody>();
        body.SetAngularVelocity(random.Range(-120.0f, 120.0f));
        // The sparkles hang from a node of the stage, not from the shape's holder, so they neither
        // turn nor shrink with the shape. PhysicsFigure moves them to the point of each hard
        // knock.
        auto& sparkle = sparkles.AddChild("Sparkle" + figures[i].key);
        sparkle.SetLocalPosition({0, 0, -1});
        auto& particles = AddSparkles(sparkle, kit.pictures, random, 1);
        particles.SetSortingOrder(40);
        views.push_back(&holder.Add<PhysicsFigure>(view, body, particles));
        // Let go by the stage once it is in view.
        holder.SetActive(false);
    }

    float top = kit.camera.OrthographicSize();
    auto& skip = AddSkipButton(stage, kit.pictures, {right - 0.4f, top - 0.95f});
    // The skip radius comes to 0.715 units against the disc's half width of 0.55, so a tap just
    // beside the button counts too.
    return stage.Add<FigureIntroductoryContext>(minigame::StageKit::Resolve(container, kAsker),
        FigureIntroductoryContext::Parts{shadow, skip, kSkipDiameter * 0.65f, std::move(views)},
        container.Resolve<services::input::IInputService>({}, kAsker), kit.camera, kit.display);
}

} // namespace mibble::games::figures
