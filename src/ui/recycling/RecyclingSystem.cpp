/*
 * Shows a long list with a few cells by treating the pool as a ring of lines. Item line n sits in
 * slot n % lines, so when the first line advances, the lines still in the pool keep their cells
 * and their contents. InitRoutine sizes the content and builds the ring; OnValueChangedListener
 * decides how many lines to turn over, MoveTo rebinds and places them, and the returned shift
 * cancels the change in layout. Place and ItemOf both work from the first line, so that must be
 * updated before they run.
 */
#include "ui/recycling/RecyclingSystem.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibble::ui {

// The template, viewport and content are held by reference and must outlive the pool.
RecyclingSystem::RecyclingSystem(int axis, const CellTemplate& prototype, engine::RectTransform& viewport,
                                 engine::RectTransform& content, IRecyclingListDataSource& source, int segments,
                                 float spacing)
    : _prototype(prototype), _viewport(viewport), _content(content), _axis(axis), _segments(std::max(1, segments)),
      _spacing(spacing), _source(&source)
{
    if (!_prototype.build)
        throw std::invalid_argument("a recycling list needs a cell template");
}

float RecyclingSystem::Scrolled() const
{
    glm::vec2 position = _content.AnchoredPosition();
    return _axis == 0 ? -position.x : position.y;
}

int RecyclingSystem::ItemOf(int cell) const
{
    int lines = LineCount();
    int slot = cell / _segments;
    int line = _firstLine + ((slot - _firstLine) % lines + lines) % lines;
    int item = line * _segments + cell % _segments;
    return item < _itemCount ? item : -1;
}

glm::vec2 RecyclingSystem::CellAnchor() const
{
    // A single row or column is centred across the list; a grid counts its segments from the top
    // left.
    return _axis == 0 ? glm::vec2(0, _segments > 1 ? 1.0f : 0.5f) : glm::vec2(_segments > 1 ? 0.0f : 0.5f, 1);
}

void RecyclingSystem::Place(int cell)
{
    int lines = LineCount();
    int slot = cell / _segments;
    int relative = ((slot - _firstLine) % lines + lines) % lines;
    // Canvas y grows upwards, so a vertical list runs towards negative y.
    float along = float(relative) * Pitch() * (_axis == 0 ? 1.0f : -1.0f);
    float across = 0;
    if (_segments > 1)
        across = float(cell % _segments) * _cellSize[1 - _axis] * (_axis == 0 ? -1.0f : 1.0f);
    glm::vec2 position = _axis == 0 ? glm::vec2(along, across) : glm::vec2(across, along);
    // Wherever a cell's pivot is, its rectangle stays in its slot.
    engine::RectTransform& rect = *_cells[std::size_t(cell)].rect;
    rect.SetAnchoredPosition(position + (rect.Pivot() - CellAnchor()) * _cellSize);
}

void RecyclingSystem::Bind(int cell, int item, bool first)
{
    Cell& entry = _cells[std::size_t(cell)];
    bool shown = item >= 0 && item < _itemCount;
    // A cell with no item stays in the pool but hidden, and the source is not asked to fill it.
    entry.rect->GetNode().SetActive(shown);
    if (!shown)
        return;
    if (first)
        _source->InitCell(*entry.cell, item);
    else
        _source->SetCell(*entry.cell, item);
}

void RecyclingSystem::Clear()
{
    for (Cell& cell : _cells)
        cell.rect->GetNode().Destroy();
    _cells.clear();
    _lines = 0;
    _firstLine = 0;
}

void RecyclingSystem::InitRoutine(const std::function<void()>& onInitialized)
{
    Clear();
    _itemCount = std::max(0, _source->GetItemCount());

    // Lines start at the content's leading edge: the left of a horizontal list, the top of a vertical one.
    glm::vec2 lead = _axis == 0 ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1);
    glm::vec2 leadMax = _axis == 0 ? glm::vec2(0, 1) : glm::vec2(1, 1);
    glm::vec2 leadMin = _axis == 0 ? glm::vec2(0, 0) : glm::vec2(0, 1);
    _content.SetAnchors(leadMin, leadMax);
    _content.SetPivot(lead);
    _content.SetAnchoredPosition({0, 0});
    glm::vec2 fill = _content.SizeDelta();
    fill[1 - _axis] = 0;
    _content.SetSizeDelta(fill);
    // Has to follow the new anchors and size, since grids and vertical lists divide the content's
    // cross size.
    _cellSize = CellSize();

    float view = _viewport.Size()[_axis];
    float threshold = RecyclingThreshold * view;
    // Enough lines that, whichever way the content moves, the viewport and both bounds stay covered.
    float required = std::max(MinPoolCoverage * view, view + 2 * threshold + Pitch());
    int minimum = std::min(MinPoolSize, _itemCount);
    int lines = 0;
    float coverage = 0;
    while (lines * _segments < _itemCount && (lines * _segments < minimum || coverage < required)) {
        ++lines;
        coverage += Pitch();
    }
    // The last line can be short only when the pool holds the whole list, and then nothing is
    // recycled. A pool that does recycle has full lines, which MoveTo's indexing relies on.
    int count = std::min(lines * _segments, _itemCount);
    _lines = lines;

    glm::vec2 cellAnchor = CellAnchor();
    engine::Node& parent = _content.GetNode();
    for (int i = 0; i < count; ++i) {
        engine::Node& node = parent.AddChild("Cell");
        auto& rect = node.Add<engine::RectTransform>();
        rect.SetAnchors(cellAnchor);
        // Centred, so that a cell scales about its middle.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(_cellSize);
        ICell& cell = _prototype.build(node);
        _cells.push_back({&rect, &cell});
    }
    for (int i = 0; i < count; ++i) {
        Place(i);
        Bind(i, i, true);
    }

    glm::vec2 size = _content.SizeDelta();
    // The content is as long as the pool, not the list; the spacing after the last line is taken
    // off.
    size[_axis] = std::max(0.0f, float(LineCount()) * Pitch() - _spacing);
    _content.SetSizeDelta(size);
    if (onInitialized)
        onInitialized();
}

void RecyclingSystem::MoveTo(int firstLine)
{
    int lines = LineCount();
    int before = _firstLine;
    _firstLine = firstLine;
    for (int line = firstLine; line < firstLine + lines; ++line) {
        if (line >= before && line < before + lines)
            continue;
        int slot = line % lines;
        for (int j = 0; j < _segments; ++j)
            Bind(slot * _segments + j, line * _segments + j, false);
    }
    // Kept lines need placing too, as their distance from the first line has changed.
    for (int i = 0; i < int(_cells.size()); ++i)
        Place(i);
}

glm::vec2 RecyclingSystem::OnValueChangedListener(glm::vec2 direction)
{
    if (_recycling || _cells.empty())
        return {0, 0};
    int lines = LineCount();
    // The highest first line that still fills the pool, with item lines rounded up: 45 items in 2
    // columns and 10 lines give 23 - 10 = 13.
    int lastFirst = (_itemCount + _segments - 1) / _segments - lines;
    float moved = _axis == 0 ? -direction.x : direction.y;
    float scrolled = Scrolled();
    float view = _viewport.Size()[_axis];
    float threshold = RecyclingThreshold * view;
    float pitch = Pitch();

    int shift = 0;
    if (moved > 0) {
        // Lines wholly before the bounds' leading edge go to the end.
        float passed = (scrolled - threshold - _cellSize[_axis]) / pitch;
        // Scrolled 350 with threshold, cell and pitch of 100 gives 1.5, so 2 lines go, but not
        // beyond the end of the list.
        shift = passed > 0 ? std::min(int(std::ceil(passed)), lastFirst - _firstLine) : 0;
    } else if (moved < 0) {
        // Lines wholly past the bounds' trailing edge come to the front.
        int reached = int(std::floor((scrolled + view + threshold) / pitch));
        shift = -std::min(std::max(0, lines - 1 - reached), _firstLine);
    }
    if (shift == 0)
        return {0, 0};

    // If filling a cell moves the content and leads back here, the inner call answers zero instead
    // of turning the ring again.
    _recycling = true;
    MoveTo(_firstLine + shift);
    _recycling = false;
    float by = float(shift) * pitch;
    // Two lines turned at pitch 100 lay the kept cells 200 further back, so the content goes 200
    // forward to hold them still on screen.
    return _axis == 0 ? glm::vec2(by, 0) : glm::vec2(0, -by);
}

glm::vec2 HorizontalRecyclingSystem::CellSize() const
{
    if (_segments == 1)
        return _prototype.size;
    float height = _content.Size().y / float(_segments);
    // The width follows the prototype's proportions: a 100 by 50 prototype in 3 rows of a 300 high
    // content becomes 200 by 100.
    return {_prototype.size.x / _prototype.size.y * height, height};
}

glm::vec2 VerticalRecyclingSystem::CellSize() const
{
    float width = _content.Size().x / float(_segments);
    return {width, _prototype.size.y / _prototype.size.x * width};
}

} // namespace mibble::ui
