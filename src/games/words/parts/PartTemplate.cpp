/*
 * Builds the node tree of the stage in which a picture splits in two, then hands the nodes,
 * renderers and sprites to PartContext, which runs the play. The current word comes from the
 * manager, and its one sprite is cut by rectangle into a left and a right half. The whole picture
 * and both halves are placed on the same spot and scaled from one size, so the halves cover the
 * whole exactly until something moves them. The renderers get only their sizes here; the sprites
 * travel separately in PartContext::Word.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/parts/PartContext.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "services/input/IInputService.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::games::words {

namespace {

constexpr const char* kAsker = "PartContext";
constexpr glm::vec2 kPicturePlace{0, 20};
constexpr float kPictureSize = 340;

// One side of the word's picture, pivoted on the picture's middle line, so that a half standing on the picture's
// centre completes it.
engine::SpriteRef Half(const engine::SpriteRef& whole, minigame::Part side)
{
    // A word with no picture gives a null half, so the list of sprites still has one entry for
    // each part.
    if (!whole)
        return nullptr;
    // The changes below go to a copy, because the whole sprite is still shown as it is.
    auto half = std::make_shared<engine::Sprite>(*whole);
    half->rect.z /= 2;
    // Uses the width already halved above: a rect at x 100 and 400 wide gives a left half from 100
    // and a right half from 300, each 200 wide.
    if (side == minigame::Part::Right)
        half->rect.x += half->rect.z;
    half->pivot = {side == minigame::Part::Left ? 1.0f : 0.0f, whole->pivot.y};
    half->name += side == minigame::Part::Left ? "/left" : "/right";
    return half;
}

glm::vec2 PictureSize(const engine::SpriteRef& sprite)
{
    // A missing sprite or an empty rect gets the full square, which also keeps the division below
    // away from zero.
    if (!sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0)
        return glm::vec2(kPictureSize);
    auto ratio = sprite->rect.z / sprite->rect.w;
    // The longer side becomes 340 and the other keeps the ratio: 800 by 400 gives 340 by 170, and
    // 400 by 800 gives 170 by 340.
    return ratio >= 1 ? glm::vec2(kPictureSize, kPictureSize / ratio) : glm::vec2(kPictureSize * ratio, kPictureSize);
}

} // namespace

minigame::IMiniGame& PartTemplate(engine::Node& parent, engine::Container& container)
{
    auto stageKit = minigame::StageKit::Resolve(container, kAsker);
    auto& manager = container.Resolve<LearningWordsMiniGameManager>({}, kAsker);
    const auto& word = manager.CurrentData();
    auto size = PictureSize(word.Sprite);

    auto& root = AddStageRoot(parent, kAsker);
    AddWordBackdrop(root, container);
    // Plain nodes, not laid out, so that the tweens of the picture and of its halves move them.
    auto& fullImage = root.AddChild("FullImage");
    fullImage.SetLocalPosition(glm::vec3(kPicturePlace, 0));
    auto& whole = fullImage.AddChild("Picture").Add<engine::SpriteRenderer>();
    whole.SetSize(size);

    std::vector<minigame::ContentPart*> halves;
    std::vector<engine::SpriteRef> halfSprites;
    // Parts and half sprites are filled in the same pass because PartContext matches them by
    // position.
    for (auto side : {minigame::Part::Left, minigame::Part::Right}) {
        auto& half = root.AddChild(side == minigame::Part::Left ? "LeftHalf" : "RightHalf");
        half.SetLocalPosition(glm::vec3(kPicturePlace, 0));
        auto& picture = half.AddChild("Picture").Add<engine::SpriteRenderer>();
        picture.SetSize(glm::vec2(size.x / 2, size.y));
        // The halves stay hidden at first, so only the whole picture is seen when the stage opens.
        half.SetActive(false);
        halves.push_back(&half.Add<minigame::ContentPart>(side, picture, stageKit.pauseManager, stageKit.tweens));
        halfSprites.push_back(Half(word.Sprite, side));
    }
    auto& particles = AddConfetti(ui::AddRect(root, "Particles", {0.5f, 0.5f}, kPicturePlace, {10, 10}).GetNode(), container);

    return root.Add<PartContext>(stageKit,
        PartContext::Parts{fullImage, whole, halves, ui::theme::colors::Ink.WithAlpha(0.3f), &particles},
        PartContext::Word{word.Sprite, halfSprites, word.FirstSound, word.SecondSound},
        container.Resolve<services::input::IInputService>({}, kAsker));
}

} // namespace mibble::games::words
