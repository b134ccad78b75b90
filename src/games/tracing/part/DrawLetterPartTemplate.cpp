#include "games/tracing/part/DrawLetterPartTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "ui/theme/Theme.h"
#include "ui/theme/Sparkles.h"

#include <algorithm>

namespace mibble::games::tracing {

namespace {

namespace colors = ui::theme::colors;

// Pictures are rasterised at twice their reference size, and a reference pixel is a hundredth of a world unit.
constexpr float kPixelsPerUnit = 200;
constexpr float kGlyphBoxHeight = 500;
// Front to back: hand, follower, guide, dots, ink, track, card.
constexpr float kHandDepth = -0.2f, kFollowerDepth = -0.15f, kGuideDepth = -0.1f, kCardDepth = 0.05f;
// The card's rounded corners, and its shadow below, in texels: left, bottom, right, top.
constexpr glm::vec4 kCardBorder{132, 164, 132, 132};

engine::ParticleSettings WinSparkles(engine::Pictures& pictures)
{
    return ui::theme::Sparkles(pictures, {.count = 40, .duration = 0.2, .lifetime = {0.8f, 1.4f}, .speed = {2.5f, 5.5f}, .size = {0.18f, 0.4f},
                                          .to = colors::Coral, .gravity = {0, -6}, .pixelsPerUnit = kPixelsPerUnit});
}

engine::SpriteRenderer& AddSprite(engine::Node& node, engine::SpriteRef sprite, glm::vec2 size, engine::Color tint = {1, 1, 1, 1})
{
    auto& renderer = node.Add<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetTint(tint);
    return renderer;
}

} // namespace

DrawLetterPart& BuildDrawLetterPart(engine::Node& parent, const ui::ScreenKit& kit, engine::TweenRunner& tweens,
                                    engine::IRandom& random, bool isTablet)
{
    auto& pictures = kit.pictures;
    auto& root = parent.AddChild("DrawLetterPart");
    auto& spawn = root.AddChild("LetterSpawnPoint");

    auto& guide = root.AddChild("PathGuide");
    guide.SetLocalPosition({0, 0, kGuideDepth});
    AddSprite(guide, pictures.Load("art/ui/button-round", kPixelsPerUnit), glm::vec2(0.34f), colors::Plum);

    auto& follower = root.AddChild("LineFollower");
    follower.SetLocalPosition({0, 0, kFollowerDepth});
    AddSprite(follower, pictures.Load("art/ui/button-round", kPixelsPerUnit), glm::vec2(0.46f), colors::Sun);

    auto& marker = root.AddChild("Pointer");
    marker.SetLocalPosition({0, 0, kHandDepth});
    // The fingertip of the hand is the touch point.
    auto& hand = marker.AddChild("Hand");
    hand.SetLocalPosition({0.05f, -0.42f, 0});
    AddSprite(hand, pictures.Load("art/ui/hand", kPixelsPerUnit), {0.6f, 0.7f});

    auto& sparkles = root.AddChild("WinParticle");
    sparkles.SetLocalPosition({0, 0, kHandDepth});
    auto& particles = sparkles.Add<engine::ParticleSystem>(random, WinSparkles(pictures));

    float worldPerUnit = kGlyphHeight / kGlyphBoxHeight;
    auto& pointer = marker.Add<DrawPointer>(follower, 0.0f);
    auto cardSprite = std::make_shared<engine::Sprite>(*pictures.Load("art/ui/tracing-card", kPixelsPerUnit));
    cardSprite->border = kCardBorder;
    auto& card = spawn.AddChild("Card");
    card.SetLocalPosition({0, 0, kCardDepth});
    auto& cardView = card.Add<engine::SpriteRenderer>();
    cardView.SetSprite(std::move(cardSprite));
    cardView.SetMode(engine::SpriteRenderer::Mode::Sliced);
    // As many texels a glyph unit as the screen has pixels, on the larger glyph of a phone, and a little more.
    float screenPerUnit = float(kit.display.PixelSize().height) / (2 * kit.camera.OrthographicSize()) * worldPerUnit;
    float texels = std::clamp(screenPerUnit * DrawLetterPart::PhoneScale * 1.15f, 1.0f, 3.0f);
    GlyphKit glyphKit{kit.display, tweens, pictures.Load("art/ui/guide-dot", kPixelsPerUnit), 0.14f, 50,
                      InkLook{colors::Coral, colors::Track, engine::Color::Hex(0xE2D6C1), 7, 3, texels}, worldPerUnit};
    DrawLetterPartParts parts{pointer, spawn, guide, &particles, nullptr, pictures.Load("art/ui/star", kPixelsPerUnit), &cardView};
    return root.Add<DrawLetterPart>(parts, glyphKit, isTablet);
}

} // namespace mibble::games::tracing
