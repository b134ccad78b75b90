// What a recycling list asks of the items it shows, and the marker of the cells it reuses for them.
#pragma once

namespace mibble::ui {

// A cell component; the list binds it to one item at a time.
class ICell {
public:
    virtual ~ICell() = default;
};

class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetItemCount() = 0;
    // Fills a cell, made earlier, with the item at `index`.
    virtual void SetCell(ICell& cell, int index) = 0;
    // The first fill of a cell just made.
    virtual void InitCell(ICell& cell, int index) = 0;
};

} // namespace mibble::ui
