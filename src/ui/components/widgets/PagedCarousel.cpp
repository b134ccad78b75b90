/*
 * Eases a grid's content sideways toward a target position that page changes set. Start counts the
 * pages, builds the dots and connects the buttons. Buttons, the timer and the end of a drag all go
 * through SetSnapTarget, which records the target and the current page but moves nothing itself.
 * Update then brings the content, the dots and the tilt of the pages a little closer to that state
 * each frame.
 */
#include "ui/components/widgets/PagedCarousel.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace mibble::ui::components {

namespace {
// The share of the remaining way to cover this frame: 0.016 seconds at speed 8 gives 0.128. The
// cap of 1 makes a long frame land on the target instead of passing it.
float Fraction(double deltaSeconds, float speed) { return std::clamp(float(deltaSeconds) * speed, 0.0f, 1.0f); }
} // namespace

PagedCarousel::PagedCarousel(engine::IClock& clock, Settings settings) : _clock(clock), _settings(std::move(settings)) {}

void PagedCarousel::Start()
{
    _grid = GetNode().GetInChildren<engine::GridLayout>();
    if (!_grid) {
        engine::Log::Error("GridLayoutGroup not found in children. Make sure it is present.");
        return;
    }
    _contentRectTransform = _grid->GetNode().Get<engine::RectTransform>();
    if (!_contentRectTransform) {
        engine::Log::Error("RectTransform not found on the GridLayoutGroup. Make sure it is present.");
        return;
    }
    _grid->startAxis = _settings.layoutType == LayoutType::Vertical ? engine::Axis::Vertical : engine::Axis::Horizontal;
    _grid->MarkLayoutChanged();
    // At least 1, because the page count divides by it.
    int perPage = std::max(_grid->columns, 1);
    // Rounds up, so a partly filled page counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // pages.
    _totalPages = int((_grid->GetNode().ChildCount() + std::size_t(perPage) - 1) / std::size_t(perPage));
    _targetPosition = 0;
    _currentIndex = 0;
    if (_settings.carouselMode && _settings.dotsContainer && _settings.dotTemplate)
        for (int page = 0; page < _totalPages; ++page) {
            engine::Picture& dot = _settings.dotTemplate(*_settings.dotsContainer);
            bool active = page == 0;
            dot.SetColor(active ? _settings.activeDotColor : _settings.inactiveDotColor);
            if (auto* rect = dot.GetNode().Get<engine::RectTransform>())
                rect->SetSizeDelta(active ? _settings.activeDotSize : _settings.inactiveDotSize);
            _dots.push_back(&dot);
        }
    if (_settings.nextButton)
        _clicks.push_back(_settings.nextButton->OnClick([this] { MoveToNextPage(); }));
    if (_settings.prevButton)
        _clicks.push_back(_settings.prevButton->OnClick([this] { MoveToPreviousPage(); }));
    if (_settings.autoMove)
        UpdateTimer();
    // Set last: after an early return above, Update stays off and never touches the missing grid
    // or rectangle.
    _enable = true;
}

void PagedCarousel::SetSnapTarget(int page)
{
    // With no pages there is nowhere to go.
    if (_totalPages <= 0)
        return;
    // Adding two rounds of pages keeps the remainder from going negative for pages down to -2 *
    // _totalPages. With 4 pages of size 600, page -1 becomes 7 % 4 = 3 and the target -1800.
    if (_settings.infiniteLooping)
        _targetPosition = -_settings.pageSize * float((page + 2 * _totalPages) % _totalPages);
    else
        _targetPosition = -float(page) * (_settings.pageSize + 2 * _settings.pageSpacing);
    _currentIndex = page;
}

void PagedCarousel::MoveToNextPage()
{
    if (_totalPages <= 0)
        return;
    SetSnapTarget(_settings.infiniteLooping ? (_currentIndex + 1) % _totalPages : std::clamp(_currentIndex + 1, 0, _totalPages - 1));
}

void PagedCarousel::MoveToPreviousPage()
{
    if (_totalPages <= 0)
        return;
    // The page count is added first because % keeps a negative sign in C++: from page 0 of 4, (0 -
    // 1 + 4) % 4 = 3. Without looping, page 0 stays where it is.
    SetSnapTarget(_settings.infiniteLooping ? (_currentIndex - 1 + _totalPages) % _totalPages : std::clamp(_currentIndex - 1, 0, _totalPages - 1));
}

void PagedCarousel::OnBeginDrag(const engine::PointerData& pointer)
{
    _isDragging = true;
    _dragStartPos = pointer.position;
    _lastDragTime = _clock.Monotonic();
}

void PagedCarousel::OnEndDrag(const engine::PointerData& pointer)
{
    _isDragging = false;
    if (_settings.autoMove)
        UpdateTimer();
    if (!_settings.carouselMode)
        return;
    // A drag that begins and ends at the same clock reading would otherwise divide by zero.
    double elapsed = std::max(_clock.Monotonic() - _lastDragTime, 1e-6);
    float velocity = float(pointer.delta.x / elapsed);
    float travelled = pointer.position.x - _dragStartPos.x;
    // Either test is enough. By distance, the default settings ask for more than 600 * 0.2 = 120.
    if (std::abs(velocity) > _settings.swipeThreshold || std::abs(travelled) > _settings.pageSize * _settings.swipeThreshold) {
        // A finger that came to rest still says which way it went: by where it ended, not by its last speed.
        float direction = travelled != 0 ? travelled : velocity;
        // Moving right pulls in the page on the left, which is the previous one.
        if (direction > 0)
            MoveToPreviousPage();
        else
            MoveToNextPage();
    } else {
        // Too slow and too short for a swipe: the same page is targeted again, so the content
        // glides back to it.
        SetSnapTarget(_currentIndex);
    }
}

void PagedCarousel::Update(double deltaSeconds)
{
    if (!_enable)
        return;
    if (_settings.autoMove) {
        _autoMoveTimerCountdown -= deltaSeconds;
        if (_autoMoveTimerCountdown <= 0) {
            MoveToNextPage();
            UpdateTimer();
        }
    }
    // During a drag the glide, the dots, the tilt and the activation below all wait, while the
    // timer above counts on.
    if (_isDragging)
        return;
    glm::vec2 at = _contentRectTransform->AnchoredPosition();
    at.x += (_targetPosition - at.x) * Fraction(deltaSeconds, _settings.snapSpeed);
    _contentRectTransform->SetAnchoredPosition(at);

    for (std::size_t i = 0; i < _dots.size(); ++i) {
        bool active = int(i) == _currentIndex;
        engine::Picture& dot = *_dots[i];
        if (auto* rect = dot.GetNode().Get<engine::RectTransform>()) {
            glm::vec2 size = rect->SizeDelta();
            rect->SetSizeDelta(size + ((active ? _settings.activeDotSize : _settings.inactiveDotSize) - size) * Fraction(deltaSeconds, _settings.dotScalingSpeed));
        }
        dot.SetColor(engine::Color::Lerp(dot.GetColor(), active ? _settings.activeDotColor : _settings.inactiveDotColor,
                                         Fraction(deltaSeconds, _settings.dotColorTransitionSpeed)));
    }

    engine::Node& grid = _grid->GetNode();
    for (int i = 0; i < _totalPages && std::size_t(i) < grid.ChildCount(); ++i) {
        engine::Node& page = grid.Child(std::size_t(i));
        // The tilt grows with the distance from the current page, whose own target is 0: with 4
        // pages and a maximum of 45, a page two away leans toward 45 * 2 / 4 = 22.5.
        float target = _settings.maxRotationAngle * std::clamp(float(std::abs(_currentIndex - i)) / float(_totalPages), 0.0f, 1.0f);
        glm::vec3 rotation = page.LocalRotation();
        rotation.z += (target - rotation.z) * std::min(float(deltaSeconds) * _settings.rotationSpeed, 1.0f);
        page.SetLocalRotation(rotation);
    }

    // Holds on every frame spent on the last page, so these nodes are switched on again if
    // something hid them; leaving the page does not switch them off. A carousel of one page shows
    // them from its first full update.
    if (_currentIndex == _totalPages - 1)
        for (engine::Node* node : _settings.activate)
            node->SetActive(true);
}

} // namespace mibble::ui::components
