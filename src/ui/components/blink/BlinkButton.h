// Keeps a call-to-action alive: a highlight sweeps across it again and again, and it may also pulse and nudge.
// Each of the three runs endlessly in its own sequence, built when the component is created and played from its
// start; a sequence whose duration or rectangle is missing is not built.
#pragma once
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <glm/vec2.hpp>

#include <memory>

namespace mibble::engine {
class RectTransform;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

class BlinkButton : public engine::Component {
public:
    struct Settings {
        // The sweep's position is a texture offset: one unit carries the highlight once across, and whole units
        // are the same place, so -1 sweeps the other way.
        float startUvX = 0;
        float endUvX = 1;
        bool animateScale = false;
        float scaleDuration = 1;
        float scalePostTimeout = 0;
        float scaleValue = 1.1f;
        float blinkDuration = 0.5f;
        float moveDuration = 0.5f;
        // The rest after each sweep and each nudge.
        float timeout = 1;
        int direction = 1;
        glm::vec2 moveOffset{0, 0};
    };
    struct Parts {
        // The highlight, a child of the rectangle it sweeps.
        engine::RectTransform* blink = nullptr;
        engine::RectTransform* scaleRect = nullptr;
        engine::RectTransform* moveRect = nullptr;
    };

    BlinkButton(engine::TweenRunner& tweens, Settings settings, Parts parts);

    // Where the highlight stands for a texture offset, as a share of the swept width: 0 just before its left
    // edge, towards 1 just past its right edge.
    static float SweepShare(float uvX);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyUvX(float uvX);
    void ForEach(void (engine::Tween::*action)());

    engine::TweenRunner& _tweens;
    const Settings _settings;
    engine::Weak<engine::RectTransform> _blink;
    engine::Weak<engine::RectTransform> _scaleRect;
    engine::Weak<engine::RectTransform> _moveRect;
    std::shared_ptr<engine::Sequence> _blinkTween;
    std::shared_ptr<engine::Sequence> _scaleTween;
    std::shared_ptr<engine::Sequence> _moveTween;
    bool _begun = false;
};

} // namespace mibble::ui::components
