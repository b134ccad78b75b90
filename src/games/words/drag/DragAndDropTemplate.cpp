/*
 * Lays out the drag stage and wires its parts together: a DragItem on the picture, a DropItem on
 * the outline that watches it, and a DragAndDropMiniGame on the root that runs the stage. The
 * picture and the outline share a parent, an anchor and a size. DragItem.cpp compares and animates
 * their anchored positions directly, so changing the parent or anchor of just one would shift the
 * landing place.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/drag/DragAndDropMiniGame.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::games::words {

namespace {
constexpr const char* kAsker = "DragAndDropMiniGame";
// From the stage's left edge, so that Mibble stays whole on a 4:3 screen.
constexpr glm::vec2 kMibbleFeet{160, -250};
constexpr float kMibbleHeight = 300;
// The picture starts 430 to the left of the outline at the same height. DropItem reacts once the
// centres are less than half an outline, 125, apart, so a level drag has to cover a little over
// 305.
constexpr glm::vec2 kPicturePlace{-130, 10};
constexpr glm::vec2 kOutlinePlace{300, 10};
constexpr float kPictureSize = 250;
// Leaves a margin of 40 on each side of the 250 outline.
constexpr float kOutlineCard = 330;
} // namespace

minigame::IMiniGame& DragAndDropTemplate(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto stageKit = minigame::StageKit::Resolve(container, kAsker);
    auto& manager = container.Resolve<LearningWordsMiniGameManager>({}, kAsker);
    const auto& word = manager.CurrentData();

    auto& root = AddStageRoot(parent, kAsker);
    AddWordBackdrop(root, container);
    auto& mibbleNode = ui::AddRect(root, "Mibble", {0, 0.5f}, kMibbleFeet, {10, 10}).GetNode();
    auto& mibble = AddStageMibble(mibbleNode, container, kMibbleHeight);

    auto& card = ui::AddRect(root, "OutlineCard", {0.5f, 0.5f}, kOutlinePlace, {kOutlineCard, kOutlineCard});
    auto& plate = ui::AddFill(card.GetNode(), "Plate").GetNode().Add<engine::Picture>();
    plate.SetSprite(kit.pictures.Load(art::CardFrame, 2));
    plate.SetColor(ui::theme::colors::Cream);
    // The plate and the outline picture take no raycasts, so neither catches a press meant for the
    // picture when it is dragged over them.
    plate.SetRaycastTarget(engine::RaycastTarget::No);

    auto& outline = ui::AddRect(root, "DropItem", {0.5f, 0.5f}, kOutlinePlace, glm::vec2(kPictureSize));
    auto& outlinePicture = outline.GetNode().Add<engine::Picture>();
    outlinePicture.SetSprite(word.OutlinedSprite);
    outlinePicture.SetAspect(engine::AspectMode::Preserve);
    outlinePicture.SetRaycastTarget(engine::RaycastTarget::No);

    auto& particles = AddConfetti(ui::AddRect(root, "Particles", {0.5f, 0.5f}, kOutlinePlace, {10, 10}).GetNode(), container);

    auto& picture = ui::AddRect(root, "DragItem", {0.5f, 0.5f}, kPicturePlace, glm::vec2(kPictureSize));
    auto& image = picture.GetNode().Add<engine::Picture>();
    image.SetSprite(word.Sprite);
    image.SetAspect(engine::AspectMode::Preserve);
    // A small finger need not land on the picture itself.
    image.SetRaycastPadding(30);
    // The drag item is made first because the drop item takes a reference to it.
    auto& drag = picture.GetNode().Add<DragItem>(stageKit.tweens);
    // With no correction the picture comes to rest exactly on the outline's own anchored position.
    auto& drop = outline.GetNode().Add<DropItem>(drag, glm::vec2(0));

    return root.Add<DragAndDropMiniGame>(stageKit, DragAndDropMiniGame::Parts{drop, drag, &particles, &mibble}, word.FirstSound);
}

} // namespace mibble::games::words
