/*
 * Joins a scroll view to a pool of reused cells. Initialize picks the pool for the direction, and
 * ReloadData fills it and starts listening to the content's moves. From then on OnValueChanged
 * hands the pool the distance moved and applies the shift it answers with.
 */
#include "ui/recycling/NestedRecyclingList.h"

#include <stdexcept>

namespace mibble::ui {

NestedRecyclingList::NestedRecyclingList(engine::RectTransform& viewport, engine::RectTransform& content,
                                         DirectionType direction)
    : ScrollView(viewport, content), _direction(direction)
{
    SetAxes(direction == DirectionType::Vertical ? engine::ScrollAxes::Vertical : engine::ScrollAxes::Horizontal);
}

void NestedRecyclingList::Start()
{
    if (SelfInitialize)
        Initialize();
}

void NestedRecyclingList::Initialize(IRecyclingListDataSource& dataSource)
{
    DataSource = &dataSource;
    Initialize();
}

void NestedRecyclingList::Initialize()
{
    if (!DataSource)
        throw std::logic_error("a recycling list needs a data source");
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* content = Content();
    if (!viewport || !content)
        throw std::logic_error("a recycling list needs its viewport and content");
    // The pool's destructor leaves its cell nodes in the scene, so they are destroyed before the
    // pool is replaced.
    if (_recyclingSystem)
        _recyclingSystem->Clear();
    if (_direction == DirectionType::Horizontal)
        _recyclingSystem = std::make_unique<HorizontalRecyclingSystem>(PrototypeCell, *viewport, *content, *DataSource,
                                                                       IsGrid, _segments, float(m_spacing));
    else
        _recyclingSystem =
            std::make_unique<VerticalRecyclingSystem>(PrototypeCell, *viewport, *content, *DataSource, IsGrid, _segments);
    ReloadData();
}

void NestedRecyclingList::ReloadData(IRecyclingListDataSource& dataSource)
{
    DataSource = &dataSource;
    ReloadData();
}

void NestedRecyclingList::ReloadData()
{
    if (!_recyclingSystem)
        return;
    StopMovement();
    // Filling the pool puts the content back at its start. The listener is dropped first and set
    // again when the pool is ready, so that reset is not taken for a scroll.
    _valueChanged = {};
    _recyclingSystem->SetDataSource(*DataSource);
    _recyclingSystem->InitRoutine([this] { _valueChanged = OnMoved([this](glm::vec2 p) { OnValueChanged(p); }); });
    _prevAnchoredPos = Content()->AnchoredPosition();
}

void NestedRecyclingList::OnValueChanged(glm::vec2 anchoredPosition)
{
    if (_shifting)
        return;
    glm::vec2 shift = _recyclingSystem->OnValueChangedListener(anchoredPosition - _prevAnchoredPos);
    if (shift != glm::vec2(0, 0)) {
        // The shift moves the content again; that move is the undoing of the recycle, not a scroll.
        _shifting = true;
        ShiftContent(shift);
        _shifting = false;
    }
    // Read back after the shift, so the next distance leaves it out: a move from 100 to 130 with a
    // shift of -100 stores 30.
    _prevAnchoredPos = Content()->AnchoredPosition();
}

} // namespace mibble::ui
