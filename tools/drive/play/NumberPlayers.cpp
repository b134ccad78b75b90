#include "play/Players.h"
#include "play/TracingPlayers.h"

#include "engine/scene/Node.h"
#include "games/numbers/counting/CountNumberItem.h"
#include "games/tracing/part/DrawLetterPart.h"

#include <vector>

namespace mibble::drive {

namespace {

// The first thing still to count that takes a tap, in the order the child would see them appear.
const games::numbers::CountNumberItem* NextItem(const engine::Node& stage)
{
    const engine::Node* controller = stage.Find("CountNumberPart/CountNumberItemController");
    if (!controller || !controller->ActiveInHierarchy())
        return nullptr;
    std::vector<games::numbers::CountNumberItem*> items;
    controller->GetAllInChildren(items);
    for (auto* item : items)
        if (item->Tappable())
            return item;
    return nullptr;
}

// The number lesson: it traces the numeral stroke by stroke, taps the things to count one by one, then the next
// button.
bool PlayNumberLesson(Finger& finger, const engine::Node& stage)
{
    if (const auto* tracing = stage.GetInChildren<games::tracing::DrawLetterPart>(); tracing && TraceStroke(finger, *tracing))
        return true;
    if (const auto* item = NextItem(stage)) {
        glm::vec2 at = finger.ToScreen(stage, item->GetNode().WorldPosition());
        finger.Tap(at.x, at.y);
        finger.Wait(0.2);
        return true;
    }
    if (const auto* next = finger.Find("NextButton")) {
        finger.Tap(*next);
        return true;
    }
    return false;
}

} // namespace

void AddNumberPlayers(PlayerTable& table) { table.emplace("LearnNumberContext", PlayNumberLesson); }

} // namespace mibble::drive
