// The pool behind a recycling list: a fixed number of cells laid in lines along the scroll axis. Lines that leave
// the viewport on one side are moved to the other and bound to the next items, and the content is shifted back by
// as much, so nothing jumps and no cell is made while scrolling.
#pragma once
#include "ui/recycling/IRecyclingListDataSource.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace mibble::engine {
class Node;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui {

// How a cell looks: its size and a function that builds it under a node that already has its RectTransform.
struct CellTemplate {
    glm::vec2 size{100, 100};
    std::function<ICell&(engine::Node& cell)> build;
};

class RecyclingSystem {
public:
    static constexpr float MinPoolCoverage = 1.5f;
    static constexpr int MinPoolSize = 10;
    static constexpr float RecyclingThreshold = 0.2f;

    virtual ~RecyclingSystem() = default;
    RecyclingSystem(const RecyclingSystem&) = delete;
    RecyclingSystem& operator=(const RecyclingSystem&) = delete;

    void SetDataSource(IRecyclingListDataSource& source) { _source = &source; }
    // Destroys any earlier pool, makes the cells the items need and binds them from item 0.
    void InitRoutine(const std::function<void()>& onInitialized);
    // Destroys the pool's cells.
    void Clear();
    // Given the content's movement, rebinds the lines that left the recycle bounds and answers what must be added
    // to the content (and to a running drag's start) to undo the shift.
    glm::vec2 OnValueChangedListener(glm::vec2 direction);

    int CellCount() const { return int(_cells.size()); }
    // The item a pooled cell shows, or -1 when it is hidden past the last item.
    int ItemOf(int cell) const;

protected:
    // `axis` 0 lays lines left to right, 1 top to bottom; `segments` is the number of cells across a line.
    RecyclingSystem(int axis, const CellTemplate& prototype, engine::RectTransform& viewport, engine::RectTransform& content,
                    IRecyclingListDataSource& source, int segments, float spacing);
    // The size every cell takes, from the prototype and the content's cross size.
    virtual glm::vec2 CellSize() const = 0;

    const CellTemplate& _prototype;
    engine::RectTransform& _viewport;
    engine::RectTransform& _content;
    const int _axis;
    const int _segments;
    const float _spacing;

private:
    // How far the content has moved forward: left for a horizontal list, up for a vertical one.
    float Scrolled() const;
    float Pitch() const { return _cellSize[_axis] + _spacing; }
    int LineCount() const { return _lines; }
    // Where a cell's rectangle is anchored in the content, and its pivot as laid.
    glm::vec2 CellAnchor() const;
    void Place(int cell);
    void Bind(int cell, int item, bool first);
    // Moves the pool so that its first line shows line `firstLine` of the items.
    void MoveTo(int firstLine);

    IRecyclingListDataSource* _source;
    struct Cell {
        engine::RectTransform* rect;
        ICell* cell;
    };
    std::vector<Cell> _cells;
    glm::vec2 _cellSize{0, 0};
    int _itemCount = 0;
    int _lines = 0;
    int _firstLine = 0;
    bool _recycling = false;
};

class HorizontalRecyclingSystem : public RecyclingSystem {
public:
    HorizontalRecyclingSystem(const CellTemplate& prototype, engine::RectTransform& viewport, engine::RectTransform& content,
                              IRecyclingListDataSource& source, bool isGrid, int rows, float spacing)
        : RecyclingSystem(0, prototype, viewport, content, source, isGrid ? rows : 1, spacing)
    {
    }

protected:
    // Cells keep the prototype's size; a grid shares the content's height among its rows.
    glm::vec2 CellSize() const override;
};

class VerticalRecyclingSystem : public RecyclingSystem {
public:
    VerticalRecyclingSystem(const CellTemplate& prototype, engine::RectTransform& viewport, engine::RectTransform& content,
                            IRecyclingListDataSource& source, bool isGrid, int columns)
        : RecyclingSystem(1, prototype, viewport, content, source, isGrid ? columns : 1, 0)
    {
    }

protected:
    // Cells share the content's width among the columns and keep the prototype's proportions.
    glm::vec2 CellSize() const override;
};

} // namespace mibble::ui
