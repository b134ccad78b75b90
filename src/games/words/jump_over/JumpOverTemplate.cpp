/*
 * Lays out the jumping stage and wires its parts to a JumpOverMiniGame on the root. Pictures,
 * shadows and stars hang on one node, the way, which the stage scrolls; the jumper, the hand and
 * the confetti hang on the root and don't scroll with it. The leap works because the spacing used
 * to place the pictures is the same one handed to the stage as its scroll per jump. The tutorial
 * manager comes last, as it needs both the hand and the stage.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/jump_over/JumpOverMiniGame.h"
#include "games/words/jump_over/JumpStateTutorialManager.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "services/scenes/TabletDetector.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

#include <string>

namespace mibble::games::words {

namespace {

constexpr const char* kAsker = "JumpOverMiniGame";
// Canvas units from the screen's centre. Mibble stands in the left third; the pictures stand one spacing apart,
// the first half a spacing ahead of him, so that each leap carries him over exactly one.
constexpr float kGround = -270;
constexpr float kJumperX = -380;
constexpr float kJumperHeight = 220;
// The box that touches stars, narrower than the gap between pictures and a little lower than
// Mibble's drawn height.
constexpr glm::vec2 kJumperReach{150, 200};
constexpr float kSpacing = 440;
// At the top of the leap the feet are 300 above the ground, 110 clear of a picture 190 tall.
constexpr float kLeapHeight = 300;
constexpr float kPictureSize = 190;
constexpr float kStarSize = 70;
// Three stars over each picture, along the arc of the leap, each twinkling in its own time.
constexpr glm::vec2 kStarPlaces[] = {{-110, 330}, {0, 392}, {110, 330}};
constexpr double kStarDelays[] = {0, 0.6, 1.2};

engine::Picture& AddPicture(engine::RectTransform& rect)
{
    auto& picture = rect.GetNode().Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return picture;
}

JumpContentView& AddContent(engine::RectTransform& way, const ui::ScreenKit& kit, const minigame::StageKit& stage, int index)
{
    // Pictures stand at x -160, 280, 720 and 1160. After one jump the way is at -440, which brings
    // the second picture to -160, where the first one stood.
    float x = kJumperX + kSpacing / 2 + kSpacing * float(index);
    auto& shadow = AddPicture(ui::AddRect(way.GetNode(), "Shadow" + std::to_string(index), {0.5f, 0.5f}, {x, kGround + 4}, {170, 34}));
    shadow.SetAspect(engine::AspectMode::Stretch);
    shadow.SetSprite(kit.pictures.Load("art/particles/soft-circle", 2));
    shadow.SetColor(ui::theme::shadows::Ground);
    // The centre is half a picture above the ground, so the lower edge rests on it. No sprite is
    // set here: the stage gives the views the word's picture when it starts.
    auto& rect = ui::AddRect(way.GetNode(), "Picture" + std::to_string(index), {0.5f, 0.5f}, {x, kGround + kPictureSize / 2},
        {kPictureSize, kPictureSize});
    return rect.GetNode().Add<JumpContentView>(stage.pauseManager, stage.tweens, AddPicture(rect));
}

void AddStars(engine::RectTransform& way, engine::Container& container, const ui::ScreenKit& kit, int index, std::vector<Star*>& stars)
{
    auto stage = minigame::StageKit::Resolve(container, kAsker);
    // Has to match the x in AddContent, or the stars drift off their picture.
    float x = kJumperX + kSpacing / 2 + kSpacing * float(index);
    auto sprite = kit.pictures.Load("art/ui/star", 2);
    for (std::size_t i = 0; i < std::size(kStarPlaces); ++i) {
        glm::vec2 at{x + kStarPlaces[i].x, kGround + kStarPlaces[i].y};
        auto& rect = ui::AddRect(way.GetNode(), "Star" + std::to_string(index) + "_" + std::to_string(i), {0.5f, 0.5f}, at,
            {kStarSize, kStarSize});
        auto& picture = AddPicture(rect);
        picture.SetSprite(sprite);
        // Each further picture adds 0.3 to the delays: 0, 0.6, 1.2 over the first, 0.3, 0.9, 1.5
        // over the second.
        stars.push_back(&rect.GetNode().Add<Star>(stage.pauseManager, stage.audioService, stage.tweens, picture,
            kStarDelays[i] + 0.3 * index));
    }
}

TutorialPointerWrapper& AddHand(engine::Node& root, engine::Container& container, const ui::ScreenKit& kit)
{
    auto stage = minigame::StageKit::Resolve(container, kAsker);
    // The fingertip is at (56, 10) of the 64-unit icon: the hand's centre stands down and left of it.
    constexpr float kHand = 130;
    // The middle of the first picture, (-160, -175), the one the child is to jump first.
    glm::vec2 tip{kJumperX + kSpacing / 2, kGround + kPictureSize / 2};
    // The icon's y runs down and the canvas's runs up, hence the swapped terms. The tip lies 0.375
    // and 0.344 of the hand's side from its centre, about 49 and 45 units, which puts the centre
    // near (-209, -220).
    glm::vec2 centre = tip - glm::vec2(56.f / 64 - 0.5f, 0.5f - 10.f / 64) * kHand;
    // The hand is created 260 to the right of and 180 below the place passed on as its Placement.
    auto& rect = ui::AddRect(root, "TutorialPointer", {0.5f, 0.5f}, centre + glm::vec2(260, -180), {kHand, kHand});
    AddPicture(rect).SetSprite(kit.pictures.Load("art/ui/hand", 2));
    bool isTablet = container.Resolve<services::scenes::TabletDetector>({}, kAsker).IsTablet();
    return rect.GetNode().Add<TutorialPointerWrapper>(stage.pauseManager, stage.tweens, TutorialPointerWrapper::Placement{centre},
        isTablet);
}

} // namespace

minigame::IMiniGame& JumpOverTemplate(engine::Node& parent, engine::Container& container)
{
    auto [kit, stageKit, root] = AddWordStage(parent, container, kAsker);
    auto* backdrop = root.GetInChildren<ui::Backdrop>();

    // A sizeless node at the root's centre: until it scrolls, positions within it equal positions
    // on the root, which the star test relies on.
    auto& way = ui::AddRect(root, "Way", {0.5f, 0.5f}, {0, 0}, {0, 0});
    std::vector<JumpContentView*> contents;
    std::vector<Star*> stars;
    for (int i = 0; i < JumpOverMiniGame::JumpCount; ++i) {
        // Added in jump order, since the stage finds a picture by its jump count.
        contents.push_back(&AddContent(way, kit, stageKit, i));
        AddStars(way, container, kit, i, stars);
    }
    // The rect stands at Mibble's feet and has no size of its own, so the reach for the stars is
    // passed to the stage separately.
    auto& jumperRect = ui::AddRect(root, "Jumper", {0.5f, 0.5f}, {kJumperX, kGround}, {0, 0});
    auto& mibble = AddStageMibble(jumperRect.GetNode(), container, kJumperHeight);
    auto& jumper = jumperRect.GetNode().Add<JumperView>(stageKit.pauseManager, stageKit.tweens, mibble);
    auto& confetti = AddConfetti(ui::AddRect(root, "Confetti", {0.5f, 0.5f}, {0, -60}, {10, 10}).GetNode(), container);
    auto& hand = AddHand(root, container, kit);

    auto& stage = root.Add<JumpOverMiniGame>(stageKit,
        JumpOverMiniGame::Parts{jumper, contents, stars, way, kSpacing, kLeapHeight, kJumperReach, &confetti, backdrop},
        JumpOverMiniGame::Services{container.Resolve<LearningWordsMiniGameManager>({}, kAsker),
            container.Resolve<services::input::IInputService>({}, kAsker),
            container.Resolve<services::saving::ILifecycleEvents>({}, kAsker), container.Resolve<engine::EventSystem>({}, kAsker)});
    root.Add<JumpStateTutorialManager>(container.Resolve<services::saving::ISavingService>({}, kAsker), hand, stage);
    return stage;
}

} // namespace mibble::games::words
