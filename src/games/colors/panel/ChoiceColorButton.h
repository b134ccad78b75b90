// One answer of the colour panel: a round swatch of its colour. A wrong one falls out of the screen and stays
// away for the rest of the question.
#pragma once
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Callbacks.h"
#include "minigame/model/PauseRegistration.h"
#include "services/pause/IPauseHandler.h"
#include "ui/components/AnimateButton.h"

namespace mibble::engine {
class Picture;
}

namespace mibble::games::colors {

class ChoiceColorButton final : public ui::components::AnimateButton, public services::pause::IPauseHandler {
public:
    static constexpr float kNarrowSize = 140;
    static constexpr float kFallDistance = 700;
    static constexpr double kFallTime = 0.5;

    ChoiceColorButton(engine::TweenRunner& tweens, services::pause::IPauseManager& pauseManager, engine::Picture& image,
                      engine::Color color);

    const engine::Color& ColorButton() const { return _colorButton; }
    bool IsHidden() const { return _isHide; }
    [[nodiscard]] engine::Subscription OnButtonClick(std::function<void(ChoiceColorButton*)> listener) { return _onButtonClick.Add(std::move(listener)); }

    void ScaleButtonForResolution();
    // Shows the button again, in its place, in `color`.
    void UpdateColor(engine::Color color);
    engine::Task<> FailedAnimation();
    void SetPause(bool isPaused) override;

protected:
    void Animate() override;

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _image;
    engine::Color _colorButton;
    engine::Callbacks<ChoiceColorButton*> _onButtonClick;
    minigame::PauseRegistration _pause;
    engine::TweenPtr _finishTween;
    bool _isHide = false;
};

} // namespace mibble::games::colors
