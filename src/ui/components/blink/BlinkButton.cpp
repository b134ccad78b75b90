/*
 * Builds up to three looping sequences (sweep, pulse and nudge) in Awake and leaves them paused.
 * Start sets them going, and from then on enabling and disabling resumes and pauses them.
 * OnDestroy kills them, which matters because the sweep's callback holds `this`.
 */
#include "ui/components/blink/BlinkButton.h"

#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace mibble::ui::components {

BlinkButton::BlinkButton(engine::TweenRunner& tweens, Settings settings, Parts parts)
    : _tweens(tweens), _settings(settings), _blink(parts.blink), _scaleRect(parts.scaleRect), _moveRect(parts.moveRect)
{
}

// Keeps the fraction above the whole number below, so negative offsets wrap too: 1.25 gives 0.25,
// -0.25 gives 0.75, and both 1 and -1 give 0.
float BlinkButton::SweepShare(float uvX) { return uvX - std::floor(uvX); }

void BlinkButton::ApplyUvX(float uvX)
{
    engine::RectTransform* blink = _blink.Get();
    engine::Node* parent = blink ? blink->GetNode().Parent() : nullptr;
    auto* area = parent ? parent->Get<engine::RectTransform>() : nullptr;
    if (!area)
        return;
    // With a highlight 36 wide in an area 300 wide, a share of 0 puts x at -18, 0.5 at 150, and a
    // share nearing 1 close to 318.
    const float width = blink->Size().x;
    glm::vec2 position = blink->AnchoredPosition();
    // The highlight's centre runs from half its width before the left edge to half past the right one.
    position.x = -width / 2 + SweepShare(uvX) * (area->Size().x + width);
    blink->SetAnchoredPosition(position);
}

void BlinkButton::Awake()
{
    const Settings& s = _settings;
    if (s.blinkDuration > 0 && _blink) {
        // Places the highlight before the first frame of the sweep, since the sequence stays
        // paused until Start.
        ApplyUvX(s.startUvX);
        _blinkTween = _tweens.MakeSequence();
        // With the default start and end, a direction of -1 runs from 0 to -1, so the share falls
        // from near 1 to 0. Either way the sweep ends on a share of 0, which keeps the highlight
        // out of sight during the rest.
        _blinkTween->Append(_tweens.Value(s.startUvX, s.endUvX * float(s.direction), s.blinkDuration,
                                          [this](float uvX) { ApplyUvX(uvX); }, engine::kDefaultEase, _blink.Get()));
        _blinkTween->AppendInterval(s.timeout);
    }
    if (s.animateScale && _scaleRect) {
        engine::Node& node = _scaleRect->GetNode();
        _scaleTween = _tweens.MakeSequence();
        // Half the duration goes to growing and half to returning to 1.
        _scaleTween->Append(_tweens.Scale(node, s.scaleValue, s.scaleDuration / 2));
        _scaleTween->Append(_tweens.Scale(node, 1, s.scaleDuration / 2));
        _scaleTween->AppendInterval(s.scalePostTimeout);
    }
    if (s.moveDuration > 0 && _moveRect) {
        const glm::vec2 from = _moveRect->AnchoredPosition();
        _moveTween = _tweens.MakeSequence();
        _moveTween->Append(_tweens.Value(
            0, 1, s.moveDuration,
            [rect = _moveRect, from, offset = s.moveOffset](float t) {
                // The captured handle is weak, so a rectangle that has gone is skipped.
                if (rect)
                    rect->SetAnchoredPosition(from + offset * t);
            },
            engine::kDefaultEase, _moveRect.Get()));
        _moveTween->AppendInterval(s.timeout);
    }
    for (auto* sequence : {&_blinkTween, &_scaleTween, &_moveTween})
        if (*sequence) {
            (*sequence)->SetLoops(-1, engine::LoopType::Restart);
            (*sequence)->Pause();
        }
}

// Calls one tween method on each sequence that was built; the others are null and passed over.
void BlinkButton::ForEach(void (engine::Tween::*action)())
{
    for (auto* sequence : {&_blinkTween, &_scaleTween, &_moveTween})
        if (*sequence)
            ((**sequence).*action)();
}

void BlinkButton::Start()
{
    _begun = true;
    ForEach(&engine::Tween::Play);
}

// A hidden button keeps its place in the loops and costs no frames.
void BlinkButton::OnEnable()
{
    // An enable that comes before Start must not set the loops going early.
    if (_begun)
        ForEach(&engine::Tween::Play);
}

void BlinkButton::OnDisable() { ForEach(&engine::Tween::Pause); }

void BlinkButton::OnDestroy() { ForEach(&engine::Tween::Kill); }

} // namespace mibble::ui::components
