/*
 * Gives screens their common building blocks: placed or stretched rectangles, text, Mibble's rig
 * and the backdrop. The helpers add to the node they are given and take pictures, files and
 * typeface from the kit. The rig and its picture list share one plan, which is read on first need
 * and kept in the kit.
 */
#include "ui/screens/ScreenParts.h"

#include "ui/backdrop/Backdrop.h"
#include "ui/screens/ScreenKit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/assets/Pictures.h"
#include "engine/ports/Files.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace mibble::ui {

namespace {
// The rig is drawn in a 400 px tall frame.
constexpr float kRigFrameHeight = 400;
// Backdrops are laid in world units of a hundred reference pixels; the canvas counts reference pixels.
constexpr float kCanvasUnitsPerWorldUnit = 100;
} // namespace

engine::RectTransform& AddRect(engine::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    auto& rect = parent.AddChild(std::move(name)).Add<engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return rect;
}

engine::RectTransform& AddFill(engine::Node& parent, std::string name)
{
    auto& rect = parent.AddChild(std::move(name)).Add<engine::RectTransform>();
    rect.Stretch();
    return rect;
}

engine::Label& AddText(engine::Node& node, const ScreenKit& kit, std::string text, float size, engine::Color color)
{
    auto& label = node.Add<engine::Label>(kit.face);
    label.SetText(std::move(text));
    // The text may shrink to 60 percent to fit its box: a size of 40 can go down to 24.
    label.SetSizing(engine::TextSize::ShrinkToFit, size * 0.6f, size);
    label.SetColor(color);
    // Labels take no pointer hits, so text laid over a button does not block it.
    label.SetRaycastTarget(engine::RaycastTarget::No);
    return label;
}

engine::Animator& AddMibble(engine::Node& node, const ScreenKit& kit, float height)
{
    AddMibbleRig(node, kit, height);
    // Relies on the rig builder leaving an Animator on this same node.
    return *node.Get<engine::Animator>();
}

namespace {
const engine::RigPlan& MibblePlan(const ScreenKit& kit)
{
    // The file is read and parsed once per kit; later calls reuse the plan, whichever helper asked
    // for it first.
    if (!kit.mibble) {
        auto bytes = kit.files.Read(kit.pictures.Root() / "mibble" / "rig.json");
        kit.mibble = std::make_shared<const engine::RigPlan>(engine::ReadRig(std::string(bytes.begin(), bytes.end())));
    }
    return *kit.mibble;
}
} // namespace

engine::RigInfo AddMibbleRig(engine::Node& node, const ScreenKit& kit, float height)
{
    // A height of 200 builds the rig at half scale.
    return engine::BuildRig(node, MibblePlan(kit), kit.pictures, "mibble", height / kRigFrameHeight);
}

std::vector<engine::SpriteRef> LoadMibblePictures(const ScreenKit& kit)
{
    std::vector<std::string> files;
    // The plan names the files, so this list follows the rig's data, and calling it also reads the
    // plan if it is not there yet.
    for (const auto& [file, part] : MibblePlan(kit).partOfFile)
        files.push_back("mibble/" + file);
    return kit.pictures.LoadAll(files, 100, {0.5f, 0.5f});
}

void AddBackdrop(engine::Node& node, const ScreenKit& kit, const std::string& scene)
{
    // The backdrop centres itself on its node, in the camera's world units.
    auto& centre = node.AddChild("Backdrop").Add<engine::RectTransform>();
    centre.SetAnchors({0.5f, 0.5f});
    // A rectangle of no size at the centre puts the backdrop's origin in the middle of the node,
    // whatever the node's size.
    centre.SetSizeDelta({0, 0});
    auto& world = centre.GetNode().AddChild(scene);
    // Something 3 world units wide covers 300 units of the canvas.
    world.SetLocalScale(kCanvasUnitsPerWorldUnit);
    world.Add<Backdrop>(kit.display, kit.camera, kit.pictures, scene);
}

} // namespace mibble::ui
