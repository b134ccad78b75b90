/*
 * Plays the find-a-colour stages one tap at a time, registered under two stage names that share
 * one step function. Each call reads the shown panel and the stage's context afresh and keeps
 * nothing between calls, so the choice between a wrong and a right colour rests on what the game
 * itself reports. A call returns false, without touching anything, while the stage is not ready
 * for a tap.
 */
#include "play/Players.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "games/colors/find/FindColorContext.h"
#include "games/colors/panel/ChoiceColorButton.h"
#include "games/colors/panel/ChoiceColorPanel.h"
#include "games/colors/panel/ColorAnswers.h"

namespace mibble::drive {

namespace {

using games::colors::ChoiceColorButton;
using games::colors::ChoiceColorPanel;

const ChoiceColorPanel* ShownPanel(const engine::Node& stage)
{
    auto* canvas = stage.GetScene().Root().Find("Canvas");
    if (!canvas)
        return nullptr;
    for (const auto& child : canvas->Children())
        if (auto* panel = child->Get<ChoiceColorPanel>(); panel && child->ActiveInHierarchy())
            return panel;
    return nullptr;
}

// Matches by node, not by name, so buttons that share a name cannot be mixed up. False means the
// node is not among the visible items.
bool Tap(Finger& finger, const engine::Node& node)
{
    for (const auto& item : finger.Visible())
        if (item.node == &node) {
            finger.Tap(item);
            return true;
        }
    return false;
}

// A child's way: in each scene's first question one wrong colour first, then the right one.
bool PlayFindColor(Finger& finger, const engine::Node& stage)
{
    auto* context = stage.Get<games::colors::FindColorContext>();
    auto* panel = ShownPanel(stage);
    if (!context || !context->CurrentSprite() || !panel)
        return false;
    auto buttons = panel->Buttons();
    // A hidden button counts as ready, or one that has gone would hold up the stage. The empty
    // check is needed because all_of is true for an empty list.
    bool ready = !buttons.empty() && std::ranges::all_of(buttons, [](ChoiceColorButton* button) {
        auto* pressable = button->GetButton();
        return button->IsHidden() || (pressable && pressable->IsInteractable());
    });
    if (!ready)
        return false;
    bool noneFallen = std::ranges::none_of(buttons, &ChoiceColorButton::IsHidden);
    const ChoiceColorButton* right = nullptr;
    const ChoiceColorButton* wrong = nullptr;
    for (auto* button : buttons) {
        if (games::colors::SameColor(button->ColorButton(), panel->RightColor()))
            right = button;
        else if (!button->IsHidden() && !wrong)
            wrong = button;
    }
    // With no right choices yet and four buttons showing, the first wrong one is picked; once a
    // button is hidden, or after one right choice, it is the right one.
    const ChoiceColorButton* pick = context->RightChoices() == 0 && noneFallen && wrong ? wrong : right;
    if (!pick || !Tap(finger, pick->GetNode()))
        return false;
    finger.Wait(0.2);
    return true;
}

} // namespace

void AddColorPlayers(PlayerTable& table)
{
    table.emplace("FirstFindColorContext", PlayFindColor);
    table.emplace("SecondFindColor", PlayFindColor);
}

} // namespace mibble::drive
