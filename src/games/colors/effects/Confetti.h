// The colour game's bursts of confetti: tumbling dots, strips and curls thrown up and falling back.
#pragma once
#include "engine/particles/ParticleSystem.h"

namespace mibble::engine {
class Pictures;
}

namespace mibble::games::colors {

struct ConfettiBurst {
    int count = 40;
    // How long a reference pixel is in the units of the system's node: 0.01 in the world, 1 on the canvas.
    float unit = 1;
    // Where the pieces fly, in degrees (90 is up), and how widely.
    float spread = 360;
    // Each piece takes a colour between these.
    engine::Color from{1, 1, 1, 1};
    engine::Color to{1, 1, 1, 1};
};

engine::ParticleSettings Confetti(engine::Pictures& pictures, ConfettiBurst burst);

} // namespace mibble::games::colors
