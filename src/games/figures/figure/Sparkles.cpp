/*
 * Adds to a node a particle system built from the theme's sparkle preset, with its speeds and
 * sizes scaled by `unit`.
 */
#include "games/figures/figure/Sparkles.h"

#include "engine/assets/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "games/figures/figure/FigureArt.h"
#include "ui/theme/Theme.h"
#include "ui/theme/Sparkles.h"

namespace mibble::games::figures {

engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Pictures& pictures, engine::IRandom& random, float unit)
{
    // A `unit` of 100 gives speeds of 120 to 280 and sizes of 16 to 32; count and times do not
    // scale.
    return node.Add<engine::ParticleSystem>(
        random, ui::theme::Sparkles(pictures, {.count = 14, .duration = 0.2, .lifetime = {0.45f, 0.8f}, .speed = {1.2f * unit, 2.8f * unit},
                                               .size = {0.16f * unit, 0.32f * unit}, .pixelsPerUnit = kArtPixelsPerUnit,
                                               .space = engine::SimulationSpace::World}));
}

} // namespace mibble::games::figures
