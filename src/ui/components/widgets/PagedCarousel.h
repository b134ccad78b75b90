// Pages of a grid shown one at a time: swipes, buttons or a timer move to the next page, the content glides
// there, the dots show which page is on, and the other pages lean away.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <functional>
#include <vector>

namespace mibble::engine {
class Button;
class GridLayout;
class IClock;
class Node;
class Picture;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui::components {

class PagedCarousel : public engine::Component, public engine::IDragHandler {
public:
    enum class LayoutType { Vertical = 0, Horizontal = 1 };

    struct Settings {
        LayoutType layoutType = LayoutType::Horizontal;
        float pageSize = 600;
        float pageSpacing = 600;
        float swipeThreshold = 0.2f;
        float snapSpeed = 8;
        engine::Button* nextButton = nullptr;
        engine::Button* prevButton = nullptr;
        bool carouselMode = true;
        bool autoMove = false;
        double autoMoveTimer = 5;
        // Builds one dot under the given parent and gives its picture.
        std::function<engine::Picture&(engine::Node&)> dotTemplate;
        engine::Node* dotsContainer = nullptr;
        engine::Color activeDotColor{1, 0.92156863f, 0.015686275f, 1};
        engine::Color inactiveDotColor{0.5f, 0.5f, 0.5f, 1};
        float dotColorTransitionSpeed = 5;
        glm::vec2 activeDotSize{20, 10};
        glm::vec2 inactiveDotSize{10, 10};
        float dotScalingSpeed = 5;
        float maxRotationAngle = 45;
        float rotationSpeed = 5;
        bool infiniteLooping = true;
        // Shown once the last page is reached.
        std::vector<engine::Node*> activate;
    };
    PagedCarousel(engine::IClock& clock, Settings settings);

    void MoveToNextPage();
    void MoveToPreviousPage();
    void UpdateTimer() { _autoMoveTimerCountdown = _settings.autoMoveTimer; }
    void SetSnapTarget(int page);

    int TotalPages() const { return _totalPages; }
    int CurrentIndex() const { return _currentIndex; }
    float TargetPosition() const { return _targetPosition; }

    void OnBeginDrag(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData&) override {}
    void OnEndDrag(const engine::PointerData& pointer) override;

protected:
    void Start() override;
    void Update(double deltaSeconds) override;

private:
    engine::IClock& _clock;
    Settings _settings;
    int _totalPages = 0;
    int _currentIndex = 0;
    engine::GridLayout* _grid = nullptr;
    engine::RectTransform* _contentRectTransform = nullptr;
    float _targetPosition = 0;
    bool _isDragging = false;
    bool _enable = false;
    glm::vec2 _dragStartPos{0, 0};
    double _lastDragTime = 0;
    double _autoMoveTimerCountdown = 0;
    std::vector<engine::Picture*> _dots;
    std::vector<engine::Subscription> _clicks;
};

} // namespace mibble::ui::components
