// The base of every modal popup on a queue navigator: the popup slides up and fades in over a veil, and any of its
// close buttons takes it out of the queue. A modal that has left the queue ignores every press.
#pragma once
#include "navigation/queue/QueueScreen.h"

#include "engine/di/SignalBus.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace mibble::engine {
class Button;
class CanvasGroup;
class RectTransform;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui {

class BlurredBackground;

enum class LowerModal { No, Yes };

class DefaultModal : public navigation::QueueScreen {
public:
    // The popup's anchored height when off, when shown, and when shown as a lower modal.
    static constexpr float VERTICAL_DISPLACE = -136;
    static constexpr float VERTICAL_DISPLACE_INACTIVE = 0;
    static constexpr float LOWER_MODAL_OFFSET = -40;
    static constexpr float CANVAS_GROUP_ALPHA_INACTIVE = 0;
    static constexpr float CANVAS_GROUP_ALPHA_ACTIVE = 1;
    static constexpr double kMoveSeconds = 0.4;
    static constexpr double kFadeSeconds = 0.5;

    struct Parts {
        engine::RectTransform& popup;
        engine::CanvasGroup& popupCanvasGroup;
        BlurredBackground* background = nullptr;
        LowerModal lowerModal = LowerModal::No;
        std::vector<engine::Button*> closeButtons;
    };

    explicit DefaultModal(engine::TweenRunner& tweens) : _tweens(tweens) {}
    void Construct(Parts parts);

    void OnAppear(navigation::Completion onComplete) override;
    void OnDisappear(navigation::Completion onComplete) override;
    // Dequeues this modal when it is still the head of its queue.
    virtual void HandleCloseButtonClick();

protected:
    void Start() override;
    // True while this modal is the one its queue shows.
    bool IsShownByQueue() const;
    engine::RectTransform* Popup() const { return _popup; }

private:
    void RequireParts() const;
    static engine::Task<> Slide(engine::Weak<DefaultModal> self, float toY, float toAlpha, navigation::Completion onComplete);

    engine::TweenRunner& _tweens;
    engine::RectTransform* _popup = nullptr;
    engine::CanvasGroup* _popupCanvasGroup = nullptr;
    BlurredBackground* _background = nullptr;
    LowerModal _lowerModal = LowerModal::No;
    std::vector<engine::Button*> _closeButtons;
    std::vector<engine::Subscription> _clicks;
    engine::TweenPtr _move;
    engine::TweenPtr _fade;
};

} // namespace mibble::ui
