// A scroll view that shows any number of items with a small fixed pool of cells. Inside a list that scrolls the
// other way, drags and wheel turns along the outer list's axis go to it, from their start to their end.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ui/ScrollView.h"
#include "ui/recycling/RecyclingSystem.h"

#include <memory>

namespace mibble::ui {

enum class DirectionType { Vertical = 0, Horizontal = 1 };

class NestedRecyclingList : public engine::ScrollView {
public:
    NestedRecyclingList(engine::RectTransform& viewport, engine::RectTransform& content, DirectionType direction);

    IRecyclingListDataSource* DataSource = nullptr;
    bool IsGrid = false;
    // Builds the pool when the component starts; otherwise the owner calls Initialize.
    bool SelfInitialize = true;
    int m_spacing = 0;
    CellTemplate PrototypeCell;
    DirectionType Direction() const { return _direction; }
    // Columns of a vertical grid, rows of a horizontal one; never fewer than 2.
    void SetSegments(int segments) { _segments = segments < 2 ? 2 : segments; }

    int PoolSize() const { return RecyclingSystem::MinPoolSize; }
    RecyclingSystem* System() const { return _recyclingSystem.get(); }

    void Initialize();
    void Initialize(IRecyclingListDataSource& dataSource);
    // Rebuilds the pool in place for new data; nothing before the first Initialize.
    void ReloadData();
    void ReloadData(IRecyclingListDataSource& dataSource);

protected:
    void Start() override;

private:
    void OnValueChanged(glm::vec2 anchoredPosition);

    DirectionType _direction;
    int _segments = 2;
    std::unique_ptr<RecyclingSystem> _recyclingSystem;
    glm::vec2 _prevAnchoredPos{0, 0};
    bool _shifting = false;
    engine::Subscription _valueChanged;
};

} // namespace mibble::ui
