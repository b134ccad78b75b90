/*
 * Turns scene trees into draw calls. Render clears the display, collects the live views of the
 * given scenes and goes through them by rising depth, so later views paint over earlier ones. A
 * view ordered by tree is walked by DrawTree from its own node, with effects wrapped round each
 * subtree; any other view has its scene's drawables gathered into a flat list, sorted and drawn
 * without effects. One Painter serves all views, so whatever a subtree pushes must be popped
 * before the next view starts.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace mibble::engine {

namespace {

struct Item {
    Drawable* drawable;
    float z;
    std::size_t treeOrder;
};

// Gathers the drawables a depth-sorted view shows: everything not under another view.
void GatherByDepth(const Node& node, const View& view, std::vector<Item>& out)
{
    if (!node.ActiveInHierarchy())
        return;
    // All components are checked before the next loop adds any, so a node with another live view
    // contributes nothing, not even drawables listed ahead of that view. The view being drawn is
    // let through, as the walk from the scene root may pass its node.
    for (auto& c : node.Components()) {
        if (auto* other = dynamic_cast<View*>(c.get()); other && other != &view && other->ActiveAndEnabled())
            return;
    }
    for (auto& c : node.Components())
        if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->ActiveAndEnabled())
            out.push_back({d, node.WorldPosition().z, out.size()});
    for (auto& child : node.Children())
        GatherByDepth(*child, view, out);
}

void DrawTree(const Node& node, const View& view, Painter& painter, const glm::mat4& worldToPixels, bool isRoot)
{
    if (!node.ActiveInHierarchy())
        return;
    if (!isRoot)
        for (auto& c : node.Components())
            if (auto* other = dynamic_cast<View*>(c.get()); other && other->ActiveAndEnabled())
                return;
    glm::mat4 toPixels = worldToPixels * node.WorldMatrix();
    std::vector<SubtreeEffect*> effects;
    for (auto& c : node.Components())
        if (auto* e = dynamic_cast<SubtreeEffect*>(c.get()); e && e->ActiveAndEnabled()) {
            e->Enter(painter, toPixels);
            effects.push_back(e);
        }
    for (auto& c : node.Components())
        if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->ActiveAndEnabled())
            d->Draw(painter, toPixels);
    for (auto& child : node.Children())
        DrawTree(*child, view, painter, worldToPixels, false);
    // Effects nest like brackets: if A entered before B, B leaves first, so the painter's stacks
    // unwind in order.
    for (auto it = effects.rbegin(); it != effects.rend(); ++it)
        (*it)->Leave(painter);
}

} // namespace

void Renderer::Render(std::span<Scene* const> scenes, Color clear)
{
    // A target or clip left over from earlier drawing would otherwise catch or cut the clear.
    _display.SetTarget(nullptr);
    _display.SetClip(std::nullopt);
    // The colour is multiplied by its alpha: red 1 at alpha 0.5 is passed as 0.5, 0, 0, 0.5.
    _display.Clear(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    std::vector<View*> views;
    for (Scene* scene : scenes)
        scene->Root().GetAllInChildren(views);
    std::erase_if(views, [](View* v) { return !v->ActiveAndEnabled(); });
    // Views of equal depth keep the order of the scenes given, then tree order.
    std::stable_sort(views.begin(), views.end(), [](View* a, View* b) { return a->Depth() < b->Depth(); });

    Size screen = _display.PixelSize();
    Painter painter(_display);
    for (View* view : views) {
        glm::mat4 worldToPixels = view->WorldToPixels(screen);
        if (view->DrawOrder() == View::Order::ByTree) {
            DrawTree(view->GetNode(), *view, painter, worldToPixels, true);
            continue;
        }
        // A camera shows its own scene only, so a scene laid over another keeps to its own pictures.
        std::vector<Item> items;
        GatherByDepth(view->GetScene().Root(), *view, items);
        // Order 0 at z 5 is drawn before order 0 at z 2, and both before order 1 at z 9. Full ties
        // keep the order of the walk.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.drawable->SortingOrder() != b.drawable->SortingOrder())
                return a.drawable->SortingOrder() < b.drawable->SortingOrder();
            return a.z > b.z;
        });
        for (auto& item : items)
            item.drawable->Draw(painter, worldToPixels * item.drawable->GetNode().WorldMatrix());
    }
}

} // namespace mibble::engine
