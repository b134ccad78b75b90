/*
 * Builds the drawing stage's nodes and hands them to a DrawMiniGame added last, on the same root.
 * The paint item holds three layers: the card, the outline, and a coloured picture under a mask.
 * Mibble, the spot sparkles and the confetti are siblings of that item, placed by the constants
 * below. The finished component keeps references into this tree, so the nodes have to live as long
 * as it does.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/drawing/DrawMiniGame.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::games::words {

namespace {

constexpr const char* kAsker = "DrawMiniGame";
// Canvas units from the screen's centre: the picture in the middle on a card, Mibble beside it, clear of it
// down to 4:3.
constexpr glm::vec2 kPicturePlace{70, 20};
constexpr float kPictureSide = 390;
constexpr float kCardSide = 460;
constexpr glm::vec2 kMibblePlace{-350, -270};
constexpr float kMibbleHeight = 240;

engine::Picture& AddPicture(engine::Node& node)
{
    auto& picture = node.Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return picture;
}

LevelPaintItem& AddPaintItem(engine::Node& root, engine::Container& container, const ui::ScreenKit& kit, engine::TweenRunner& tweens)
{
    constexpr glm::vec2 lift{0, 8};
    // The lift raises the picture to y 28 and the card's own offset takes it back to y 20. The 460
    // card therefore shows 27 units above the 390 picture and 43 below it.
    auto& item = ui::AddRect(root, "PaintItem", {0.5f, 0.5f}, kPicturePlace + lift, {kPictureSide, kPictureSide});
    // The card pops up with its picture: alone it would stand blank through the stage's first words.
    auto& card = ui::AddRect(item.GetNode(), "Card", {0.5f, 0.5f}, -lift, {kCardSide, kCardSide});
    auto& plate = AddPicture(card.GetNode());
    // Overrides the aspect set by AddPicture: the frame has to fill the square whatever its own
    // proportions.
    plate.SetAspect(engine::AspectMode::Stretch);
    plate.SetSprite(kit.pictures.Load(art::CardFrame, 2));
    plate.SetColor(ui::theme::colors::Cream);
    auto& outline = AddPicture(ui::AddFill(item.GetNode(), "Outline").GetNode());
    auto& paint = ui::AddFill(item.GetNode(), "Paint").GetNode();
    auto& mask = paint.Add<engine::SpriteMask>();
    // The mask covers the same square as the picture. The coloured picture is its child and the
    // outline is not, so the mask bears on the colour alone.
    mask.SetSize(glm::vec2(kPictureSide));
    auto& colour = AddPicture(ui::AddFill(paint, "Colour").GetNode());
    return item.GetNode().Add<LevelPaintItem>(tweens, LevelPaintItem::Parts{outline, colour, mask, container.TryResolve<engine::IDisplay>()});
}

} // namespace

minigame::IMiniGame& DrawTemplate(engine::Node& parent, engine::Container& container)
{
    auto [kit, stageKit, root] = AddWordStage(parent, container, kAsker);
    auto& paintItem = AddPaintItem(root, container, kit, stageKit.tweens);
    auto& mibble = AddStageMibble(ui::AddRect(root, "Mibble", {0.5f, 0.5f}, kMibblePlace, {0, 0}).GetNode(), container, kMibbleHeight);
    auto& sparkles = AddSparkles(ui::AddRect(root, "SpotSparkles", {0.5f, 0.5f}, kPicturePlace, {10, 10}).GetNode(), container);
    // The confetti starts 120 units below the picture's centre, at (70, -100).
    auto& confetti = AddConfetti(ui::AddRect(root, "Confetti", {0.5f, 0.5f}, kPicturePlace - glm::vec2(0, 120), {10, 10}).GetNode(),
        container);
    return root.Add<DrawMiniGame>(stageKit, DrawMiniGame::Parts{paintItem, confetti, mibble, &sparkles},
        container.Resolve<LearningWordsMiniGameManager>({}, kAsker), container.Resolve<services::input::IInputService>({}, kAsker));
}

} // namespace mibble::games::words
