// The app's one sparkle: sparkles and stars in two colours that spin and fade as they fly. What differs between
// places is how many, how far and how big, in the units of where they play.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "ui/theme/Theme.h"

namespace mibble::engine {
class Pictures;
}

namespace mibble::ui::theme {

struct SparkleBurst {
    int count = 14;
    double duration = 0.3;
    engine::FloatRange lifetime{0.5f, 0.9f};
    engine::FloatRange speed{1, 2};
    engine::FloatRange size{0.15f, 0.3f};
    engine::Color from = colors::Sun;
    engine::Color to = colors::White;
    float endSize = 0.3f;
    glm::vec2 gravity{0, 0};
    // Of the sparkle pictures, as they are loaded.
    float pixelsPerUnit = 100;
    engine::SimulationSpace space = engine::SimulationSpace::Local;
};

engine::ParticleSettings Sparkles(engine::Pictures& pictures, const SparkleBurst& burst);

} // namespace mibble::ui::theme
