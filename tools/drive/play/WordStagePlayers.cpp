// The word stages that take a touch or a voice, played as a child would.
#include "engine/scene/Node.h"
#include "games/words/choice/ChoiceContext.h"
#include "games/words/drag/DragAndDropMiniGame.h"
#include "games/words/parts/PartContext.h"
#include "play/Players.h"

namespace mibble::drive {

namespace {

// Taps the card of the word once the cards take taps.
bool PlayChoice(Finger& finger, const engine::Node& stage)
{
    auto* choice = stage.Get<games::words::ChoiceContext>();
    if (!choice)
        return false;
    auto* row = stage.Find("Cards");
    if (!row)
        return false;
    for (const auto& child : row->Children()) {
        auto* card = child->Get<games::words::ChoiceCardsButton>();
        auto* button = card ? card->GetButton() : nullptr;
        if (card && child->ActiveInHierarchy() && button && button->IsInteractable() && card->Level() == choice->CurrentWord()) {
            auto at = finger.ToScreen(*child, child->WorldPosition());
            finger.Tap(at.x, at.y);
            finger.Wait(0.5);
            return true;
        }
    }
    return false;
}

// Drags the picture onto its outline, as soon as the stage lets it move.
bool PlayDragAndDrop(Finger& finger, const engine::Node& stage)
{
    auto* picture = stage.Find("DragItem");
    auto* outline = stage.Find("DropItem");
    auto* item = picture ? picture->Get<games::words::DragItem>() : nullptr;
    if (!item || !outline || item->IsInPosition() || !stage.Get<games::words::DragAndDropMiniGame>()->Started())
        return false;
    auto from = finger.ToScreen(*picture, picture->WorldPosition());
    auto to = finger.ToScreen(*outline, outline->WorldPosition());
    std::vector<glm::vec2> path;
    for (int step = 0; step <= 20; ++step)
        path.push_back(from + (to - from) * (static_cast<float>(step) / 20));
    finger.Drag(path);
    finger.Wait(0.5);
    return true;
}

// Drags each half that is still away back onto the picture, once dragging is allowed.
bool PlayParts(Finger& finger, const engine::Node& stage)
{
    auto* parts = stage.Get<games::words::PartContext>();
    auto* picture = stage.Find("FullImage");
    if (!parts || !picture || !parts->DraggingAllowed())
        return false;
    for (const char* name : {"LeftHalf", "RightHalf"}) {
        auto* half = stage.Find(name);
        auto* part = half ? half->Get<minigame::ContentPart>() : nullptr;
        if (!part || part->IsPartOnPlace() || !half->ActiveInHierarchy())
            continue;
        // Into the half, away from the line where it meets the other.
        auto from = finger.ToScreen(*half, half->WorldPosition()) + (std::string_view(name) == "LeftHalf" ? -60.0f : 60.0f) * glm::vec2(1, 0);
        auto to = finger.ToScreen(*picture, picture->WorldPosition());
        std::vector<glm::vec2> path;
        for (int step = 0; step <= 15; ++step)
            path.push_back(from + (to - from) * (static_cast<float>(step) / 15));
        finger.Drag(path);
        finger.Wait(1);
        return true;
    }
    return false;
}

} // namespace

void AddWordStagePlayers(PlayerTable& table)
{
    table["ChoiceContext"] = PlayChoice;
    // The child stays silent: each answer comes with the recogniser's time-out.
    table["DragAndDropMiniGame"] = PlayDragAndDrop;
    table["PartContext"] = PlayParts;
    table["SpeakAndRepeat"] = [](Finger&, const engine::Node&) { return false; };
}

} // namespace mibble::drive
