/*
 * Turns a burst's description into particle settings: what differs between callers is copied,
 * while full random rotation, spin either way, the fade and the two pictures are the same for
 * every burst.
 */
#include "ui/theme/Sparkles.h"

#include "engine/assets/Pictures.h"

namespace mibble::ui::theme {

engine::ParticleSettings Sparkles(engine::Pictures& pictures, const SparkleBurst& burst)
{
    engine::ParticleSettings settings;
    settings.duration = burst.duration;
    settings.bursts = {{0, burst.count}};
    settings.lifetime = burst.lifetime;
    settings.speed = burst.speed;
    settings.size = burst.size;
    settings.rotation = {0, 360};
    settings.spin = {-180, 180};
    settings.colorA = burst.from;
    settings.colorB = burst.to;
    settings.endSizeFactor = burst.endSize;
    // Only the alpha goes to zero, so a particle keeps its hue as it fades.
    settings.endColorFactor = {1, 1, 1, 0};
    settings.gravity = burst.gravity;
    settings.space = burst.space;
    settings.sprites = {pictures.Load("art/particles/sparkle", burst.pixelsPerUnit), pictures.Load("art/particles/star", burst.pixelsPerUnit)};
    return settings;
}

} // namespace mibble::ui::theme
