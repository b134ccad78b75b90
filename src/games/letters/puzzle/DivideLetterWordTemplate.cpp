/*
 * Builds the puzzle's nodes and hands them to a DivideLetterWordPart. The whole picture on its
 * card, the two halves and the finishing burst share the x and y of kPictureAt and differ only in
 * depth, so the halves fit exactly over the picture. The picture's sprite and those of the halves
 * are set later, in DivideLetterWordPart::Setup; here only their sizes are fixed.
 */
#include "games/letters/puzzle/DivideLetterWordTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "ui/theme/Theme.h"

namespace mibble::games::letters {

namespace {

namespace colors = ui::theme::colors;

constexpr float kPixelsPerUnit = 200;
// The halves fly home to this point of the world, so the picture stands there: a little above the middle, clear of
// the home button above it and of the wrists below.
constexpr glm::vec3 kPictureAt{0, 0.35f, 0};
constexpr float kSeparation = 3;
constexpr float kPicture = 3.0f;
constexpr float kPieceDepth = -0.1f;

engine::ParticleSettings FinishStars(engine::Pictures& pictures)
{
    engine::ParticleSettings settings;
    settings.duration = 0.3;
    // All 36 pieces leave at time 0, and with the lifetimes below the last of them is gone after
    // 1.5 seconds.
    settings.bursts = {{0, 36}};
    settings.lifetime = {0.9f, 1.5f};
    settings.speed = {3, 6};
    settings.size = {0.2f, 0.45f};
    settings.rotation = {0, 360};
    settings.spin = {-200, 200};
    settings.colorA = colors::Sun;
    settings.colorB = colors::Plum;
    // A piece of size 0.45 ends at 0.135, and the zero alpha in the next factor fades it out on
    // the way.
    settings.endSizeFactor = 0.3f;
    settings.endColorFactor = {1, 1, 1, 0};
    settings.gravity = {0, -7};
    settings.sprites = {pictures.Load("art/particles/star", kPixelsPerUnit), pictures.Load("art/particles/confetti-dot", kPixelsPerUnit)};
    return settings;
}

} // namespace

DivideLetterWordPart& BuildDivideLetterWordPart(engine::Node& parent, const ui::ScreenKit& kit, DivideLetterWordServices services,
                                                engine::IRandom& random)
{
    auto& pictures = kit.pictures;
    auto& root = parent.AddChild("DivideLetterWordPart");
    auto& full = root.AddChild("FullImage");
    full.SetLocalPosition(kPictureAt);

    auto& card = full.AddChild("Card");
    card.SetLocalPosition({0, 0, 0.05f});
    // The border is set on a copy, so the sprite that Pictures handed out keeps its own.
    auto frame = std::make_shared<engine::Sprite>(*pictures.Load("art/ui/card-frame", kPixelsPerUnit));
    frame->border = {92, 120, 92, 96};
    auto& cardView = card.Add<engine::SpriteRenderer>();
    cardView.SetSprite(std::move(frame));
    cardView.SetMode(engine::SpriteRenderer::Mode::Sliced);
    // The card is 3.6 across, which leaves a rim of 0.3 on each side of the picture.
    cardView.SetSize(glm::vec2(kPicture + 0.6f));

    auto& picture = full.AddChild("Picture").Add<engine::SpriteRenderer>();
    picture.SetSize(glm::vec2(kPicture));

    std::vector<std::pair<minigame::ContentPart*, minigame::Part>> parts;
    for (auto side : {minigame::Part::Left, minigame::Part::Right}) {
        auto& piece = root.AddChild(side == minigame::Part::Left ? "LeftHalf" : "RightHalf");
        piece.SetLocalPosition(kPictureAt + glm::vec3(0, 0, kPieceDepth));
        // Built switched off, since a half lies over the whole picture and a little nearer the
        // camera, and would cover it.
        piece.SetActive(false);
        auto& half = piece.AddChild("Half").Add<engine::SpriteRenderer>();
        // Each half is 1.5 wide and 3 high. Setup puts its pivot on the cut, so both halves can
        // share one position and still meet in the middle.
        half.SetSize(glm::vec2(kPicture / 2, kPicture));
        auto& part = piece.Add<minigame::ContentPart>(side, half, services.pauseManager, services.tweens);
        part.SetPlace(kPictureAt, kSeparation);
        // Left goes in before right, and the touch test takes the first match, so where the grab
        // margins overlap the left half wins.
        parts.emplace_back(&part, side);
    }

    auto& stars = root.AddChild("FinishParticles");
    stars.SetLocalPosition(kPictureAt + glm::vec3(0, 0, -0.3f));
    auto& particles = stars.Add<engine::ParticleSystem>(random, FinishStars(pictures));

    // A faint plum shadow of the picture shows where the halves belong.
    DivideLetterWordParts look{full, picture, std::move(parts), engine::Color::Hex(0x8E6CF0, 0.18f), &particles};
    return root.Add<DivideLetterWordPart>(std::move(look), services);
}

} // namespace mibble::games::letters
