/*
 * Builds the particle settings for one burst, with lengths scaled by the burst's unit and the
 * three confetti pictures loaded.
 */
#include "games/colors/effects/Confetti.h"

#include "engine/assets/Pictures.h"

namespace mibble::games::colors {

engine::ParticleSettings Confetti(engine::Pictures& pictures, ConfettiBurst burst)
{
    engine::ParticleSettings settings;
    settings.duration = 0.3;
    settings.bursts = {{0, burst.count}};
    settings.lifetime = {1.4f, 2.2f};
    // Speed, size and gravity must scale together to keep the look: a unit of 0.01 gives speeds of
    // 3 to 7, sizes of 0.14 to 0.26 and a gravity of -6.5.
    settings.speed = {300 * burst.unit, 700 * burst.unit};
    settings.size = {14 * burst.unit, 26 * burst.unit};
    settings.rotation = {0, 360};
    settings.spin = {-240, 240};
    settings.spread = burst.spread;
    settings.gravity = {0, -650 * burst.unit};
    settings.endSizeFactor = 0.7f;
    // Only alpha drops to zero, so a piece fades out without changing its hue.
    settings.endColorFactor = {1, 1, 1, 0};
    settings.colorA = burst.from;
    settings.colorB = burst.to;
    for (const char* name : {"confetti-dot", "confetti-strip", "confetti-curl"})
        settings.sprites.push_back(pictures.Load(std::string("art/particles/") + name));
    return settings;
}

} // namespace mibble::games::colors
