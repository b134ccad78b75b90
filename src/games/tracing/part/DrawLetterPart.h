// The tracing half of a lesson: Mibble greets, the glyph is named, and each stroke in turn shows its dots and a
// hopping guide until the child traces it from its start to its end; then the glyph is named again, spins,
// sparkles and shrinks away. The lesson polls IsComplete.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "games/tracing/part/DrawLetterPartData.h"
#include "games/tracing/pointer/DrawPointerMovementComponent.h"
#include "games/tracing/template/DrawLetterGlyph.h"

#include <memory>
#include <optional>

namespace mibble::games::tracing {

struct DrawLetterPartParts {
    DrawPointer& pointer;
    engine::Node& letterSpawnPoint;
    engine::Node& pathGuider;
    engine::ParticleSystem* winParticle = nullptr;
    engine::SpriteRef pathStart, pathEnd;
    // Sized to the glyph's box when it is set up.
    engine::SpriteRenderer* card = nullptr;
    // Glyph units; scaled to the world with the glyph.
    float maxDistance = 70;
};

class DrawLetterPart final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double SpinTime = 1;
    static constexpr double HideTime = 0.5;
    static constexpr float PhoneScale = 1.2f;
    // Glyph units of card around the glyph's box.
    static constexpr float CardMargin = 40;

    DrawLetterPart(DrawLetterPartParts parts, GlyphKit kit, bool isTablet);

    // Once, before Launch. The glyph's track is painted away from the frame thread first, which takes a few frames.
    // Throws when the glyph cannot be traced.
    engine::Task<> Setup(DrawLetterPartData data);
    void Launch();
    bool IsComplete() const { return _isComplete; }
    // Silences and releases every sound and stops listening to touches; safe to call again.
    void ForceEnd();
    void SetPause(bool isPaused) override;

    // For those who watch the tracing (the driver, tests): the glyph, the stroke being traced, the touch handler.
    DrawLetterGlyph* Letter() const { return _letter.Get(); }
    DrawPath* CurrentPath() const { return _currentPath.Get(); }
    const DrawPointerMovementComponent* Movement() const { return _pointerMovementComponent.get(); }
    bool AcceptsTouches() const { return _pointerMovementComponent && _pointerMovementComponent->enableHandling; }

protected:
    void OnDestroy() override { ForceEnd(); }

private:
    engine::Task<> Sequence();
    engine::Task<> DrawPathCycle(DrawPath* path);
    engine::Task<> ShowWin();
    engine::Task<> Say(std::string id);
    engine::Task<> WaitUnpaused();
    void StopListening();

    DrawLetterPartParts _parts;
    GlyphKit _kit;
    bool _isTablet;
    std::optional<DrawLetterPartData> _data;
    engine::Weak<DrawPointer> _pointer;
    engine::Weak<minigame::MibbleAnimationView> _mibbleAnimator;
    std::unique_ptr<DrawPointerMovementComponent> _pointerMovementComponent;
    DrawPartAudioManager _audioManager;
    std::vector<engine::Weak<DrawPath>> _paths;
    engine::Weak<DrawLetterGlyph> _letter;
    engine::Weak<DrawPath> _currentPath;
    engine::Subscription _down, _move, _up;
    engine::TweenPtr _letterAnimation, _hideAnimation;
    bool _isPaused = false;
    bool _isComplete = false;
    bool _firstLaunch = false;
    bool _launched = false;
};

} // namespace mibble::games::tracing
