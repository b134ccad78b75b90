/*
 * Sets up the particle bursts of the word stages. Both functions take their pictures from the
 * ScreenKit, fill in the settings and pass them to Add, which puts the particle system on the
 * caller's node with the container's random source. The caller keeps the returned reference to
 * play the burst.
 */
#include "games/words/stages/WordEffects.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"
#include "ui/theme/Sparkles.h"

namespace mibble::games::words {

namespace {

engine::ParticleSystem& Add(engine::Node& node, engine::Container& container, engine::ParticleSettings settings)
{
    return node.Add<engine::ParticleSystem>(container.Resolve<engine::IRandom>({}, "WordEffects"), std::move(settings));
}

} // namespace

engine::ParticleSystem& AddConfetti(engine::Node& node, engine::Container& container)
{
    auto& pictures = container.Resolve<ui::ScreenKit>({}, "WordEffects").pictures;
    namespace colors = ui::theme::colors;
    engine::ParticleSettings settings;
    settings.duration = 0.4;
    // All 70 pieces leave at once, at time 0, and not spread over the duration.
    settings.bursts = {{0, 70}};
    settings.lifetime = {1.4f, 2.2f};
    settings.speed = {420, 820};
    settings.size = {18, 30};
    settings.rotation = {0, 360};
    settings.spin = {-360, 360};
    settings.direction = 90;
    settings.spread = 120;
    // Coral to plum: vivid against a cream wall and a blue sky alike.
    settings.colorA = colors::Coral;
    settings.colorB = colors::Plum;
    settings.endColorFactor = {1, 1, 1, 0.25f};
    // The pull sets how high pieces rise: one leaving straight up at 820 turns after 820 / 900,
    // about 0.9 seconds, some 374 units up. The shortest life is 1.4 seconds, so even that one is
    // seen falling.
    settings.gravity = {0, -900};
    settings.sprites = {pictures.Load("art/particles/confetti-strip", 2), pictures.Load("art/particles/confetti-curl", 2),
                        pictures.Load("art/particles/confetti-dot", 2)};
    return Add(node, container, std::move(settings));
}

engine::ParticleSystem& AddSparkles(engine::Node& node, engine::Container& container)
{
    auto& pictures = container.Resolve<ui::ScreenKit>({}, "WordEffects").pictures;
    return Add(node, container,
               ui::theme::Sparkles(pictures, {.count = 22, .duration = 0.3, .lifetime = {0.5f, 0.9f}, .speed = {240, 460}, .size = {14, 26},
                                              .to = ui::theme::colors::Teal, .endSize = 0.2f, .gravity = {0, -500}, .pixelsPerUnit = 2}));
}

} // namespace mibble::games::words
