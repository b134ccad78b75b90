/*
 * Supplies the shared beginnings of a word stage: its root, the topic's backdrop, Mibble, and a
 * way to hold running tweens. AddWordStage joins the first two and returns them with the kits,
 * while a template that needs other steps can call the parts itself.
 */
#include "games/words/stages/WordStageParts.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "minigame/mibble/MibbleTemplate.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::games::words {

engine::Node& AddStageRoot(engine::Node& parent, std::string name) { return ui::AddFill(parent, std::move(name)).GetNode(); }

void AddWordBackdrop(engine::Node& stage, engine::Container& container)
{
    auto& manager = container.Resolve<LearningWordsMiniGameManager>({}, "WordBackdrop");
    auto& kit = container.Resolve<ui::ScreenKit>({}, "WordBackdrop");
    // The manager gets a loader and not the pictures themselves. The loader refers to the
    // container's kit, so the kit must still be there whenever it runs.
    manager.KeepPictures([&kit] {
        auto kept = kit.pictures.LoadAll({art::CardFrame, art::CardInset, art::RoundButton}, 100, {0.5f, 0.5f});
        auto mibble = ui::LoadMibblePictures(kit);
        kept.insert(kept.end(), mibble.begin(), mibble.end());
        return kept;
    });
    if (auto scene = manager.GetBackground()) {
        manager.KeepBackdrop(*scene, kit.pictures);
        ui::AddBackdrop(stage, kit, *scene);
    }
    // The backdrop is found by its node name and moved to the front of the child list, so it lies
    // behind children the stage already had. Without a backdrop nothing is moved.
    if (auto* backdrop = stage.Find("Backdrop"))
        backdrop->SetSiblingIndex(0);
}

WordStageFrame AddWordStage(engine::Node& parent, engine::Container& container, const char* name)
{
    WordStageFrame frame{container.Resolve<ui::ScreenKit>({}, name), minigame::StageKit::Resolve(container, name),
        AddStageRoot(parent, name)};
    AddWordBackdrop(frame.root, container);
    return frame;
}

void HoldTweens(std::initializer_list<engine::TweenPtr*> tweens, bool held)
{
    for (auto* tween : tweens) {
        // Empty pointers and tweens that are no longer active are skipped, so letting go does not
        // call Play on a finished one.
        if (!*tween || !(*tween)->Active())
            continue;
        if (held)
            (*tween)->Pause();
        else
            (*tween)->Play();
    }
}

minigame::MibbleAnimationView& AddStageMibble(engine::Node& node, engine::Container& container, float height)
{
    return minigame::AddMibbleAnimationView(node, container.Resolve<ui::ScreenKit>({}, "StageMibble"), height,
        container.Resolve<services::pause::IPauseManager>({}, "StageMibble"));
}

} // namespace mibble::games::words
