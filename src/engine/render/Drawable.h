// Something that draws itself. Views (cameras, canvases) decide which drawables they show and in what order.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <utility>

namespace mibble::engine {

class Painter;

class Drawable : public Component {
public:
    // Larger draws later, before z is looked at.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order)
    {
        _sortingOrder = order;
        MarkChanged();
    }
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint)
    {
        if (tint == _tint)
            return;
        _tint = tint;
        MarkChanged();
    }
    // `toPixels` takes the node's local units to screen pixels.
    virtual void Draw(Painter& painter, const glm::mat4& toPixels) = 0;
    // The local rectangle it covers (min, max), for hit tests and scene dumps; none when it has no extent.
    virtual std::optional<std::pair<glm::vec2, glm::vec2>> LocalRect() const { return std::nullopt; }
    // The text it shows, if any.
    virtual std::string Text() const { return {}; }

private:
    int _sortingOrder = 0;
    Color _tint;
};

// Changes how a subtree is drawn (opacity, clipping) while a view walks it in tree order.
class SubtreeEffect : public Component {
public:
    virtual void Enter(Painter& painter, const glm::mat4& toPixels) = 0;
    virtual void Leave(Painter& painter) = 0;
};

// Takes a part of the scene to the screen.
class View : public Component {
public:
    enum class Order { ByDepth, ByTree };

    // Views draw by rising depth.
    int Depth() const { return _depth; }
    void SetDepth(int depth)
    {
        _depth = depth;
        MarkChanged();
    }
    virtual glm::mat4 WorldToPixels(Size screen) const = 0;
    virtual Order DrawOrder() const = 0;

private:
    int _depth = 0;
};

} // namespace mibble::engine
