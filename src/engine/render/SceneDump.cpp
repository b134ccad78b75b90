/*
 * Lists what the views show without drawing anything. DumpVisible selects and sorts the live views
 * by depth, then Walk goes down from each view's starting node, turns local rectangles into pixels
 * and keeps those that overlap the screen. Within a view, a node's items come before those of its
 * children.
 */
#include "engine/render/SceneDump.h"

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace mibble::engine {

namespace {

void Walk(const Node& node, const glm::mat4& worldToPixels, Size screen, std::vector<VisibleItem>& out)
{
    if (!node.ActiveInHierarchy())
        return;
    for (auto& c : node.Components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !d->ActiveAndEnabled() || d->Tint().a <= 0.0f)
            continue;
        auto local = d->LocalRect();
        if (!local)
            continue;
        PixelRect r = Painter::Bounds(worldToPixels * node.WorldMatrix(), local->first, local->second);
        // Rectangles that only touch an edge count as outside: at x = -50 and width 50 the right
        // edge is 0, and the item is dropped.
        if (r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= screen.width || r.y >= screen.height)
            continue;
        // The item holds a bare pointer to the node, so it is valid only while that node lives.
        out.push_back({node.Name(), {}, r, d->Text(), &node});
    }
    for (auto& child : node.Children()) {
        bool ownView = false;
        // Without this check, the items of a tree-ordered view further down would be listed twice.
        for (auto& c : child->Components())
            ownView = ownView || dynamic_cast<View*>(c.get());
        if (!ownView)
            Walk(*child, worldToPixels, screen, out);
    }
}

} // namespace

std::vector<VisibleItem> DumpVisible(std::span<Scene* const> scenes, Size screen)
{
    std::vector<View*> views;
    for (Scene* scene : scenes)
        scene->Root().GetAllInChildren(views);
    std::erase_if(views, [](View* v) { return !v->ActiveAndEnabled(); });
    std::stable_sort(views.begin(), views.end(), [](View* a, View* b) { return a->Depth() < b->Depth(); });
    std::vector<VisibleItem> out;
    for (View* view : views) {
        const Node& root = view->DrawOrder() == View::Order::ByTree ? view->GetNode() : view->GetScene().Root();
        Walk(root, view->WorldToPixels(screen), screen, out);
    }
    return out;
}

} // namespace mibble::engine
