#include "games/figures/figure/Sparkles.h"

#include "engine/assets/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "games/figures/figure/FigureArt.h"
#include "ui/theme/Theme.h"

namespace mibble::games::figures {

engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Pictures& pictures, engine::IRandom& random, float unit)
{
    engine::ParticleSettings settings;
    settings.duration = 0.2;
    settings.bursts = {{0, 14}};
    settings.lifetime = {0.45f, 0.8f};
    settings.speed = {1.2f * unit, 2.8f * unit};
    settings.size = {0.16f * unit, 0.32f * unit};
    settings.spin = {-180, 180};
    settings.colorA = ui::theme::colors::Sun;
    settings.colorB = ui::theme::colors::White;
    settings.endSizeFactor = 0.3f;
    settings.endColorFactor = {1, 1, 1, 0};
    settings.sprites = {pictures.Load("art/particles/sparkle", kArtPixelsPerUnit), pictures.Load("art/particles/star", kArtPixelsPerUnit)};
    settings.space = engine::SimulationSpace::World;
    return node.Add<engine::ParticleSystem>(random, std::move(settings));
}

} // namespace mibble::games::figures
