// One object of a colour scene. While it is asked about it flashes: the glow behind it pulses and the object
// swells in a slow beat. Its own colour never changes, since a darker orange would read as brown and a darker
// yellow as olive. A pause holds both where they are.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/colors/backgrounds/ColorLevelBackgrounds.h"
#include "minigame/model/PauseRegistration.h"
#include "services/pause/IPauseHandler.h"

#include <glm/vec3.hpp>

namespace mibble::engine {
class SpriteRenderer;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::games::colors {

class BackgroundItem final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr float kDimmest = 0.55f;
    static constexpr double kPulseTime = 0.5;
    static constexpr float kPunch = 0.25f;
    static constexpr double kPunchTime = 1;

    // `outline` is the glow behind the object, hidden but while it flashes.
    BackgroundItem(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, BackgroundColors record,
                   engine::SpriteRenderer& outline);

    const BackgroundColors& BackgroundColor() const { return _backgroundColor; }
    bool Flashing() const { return _flashing; }
    void StartFlashing();
    // Puts the object back as it was before the flash.
    void EndFlashing();
    void SetPause(bool isPaused) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> Flash();

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    BackgroundColors _backgroundColor;
    engine::Weak<engine::SpriteRenderer> _outline;
    minigame::PauseRegistration _pause;
    engine::TweenPtr _colorAnimation;
    engine::TweenPtr _punchAnimation;
    glm::vec3 _initScale{1};
    bool _flashing = false;
    bool _destroyed = false;
};

} // namespace mibble::games::colors
