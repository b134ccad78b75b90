// What every word stage is built from: its root filling the stage area, named after its class, and the topic's
// backdrop for the kind of stage being played.
#pragma once
#include "engine/tween/Tween.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/stages/StageKit.h"

#include <initializer_list>
#include <string>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::ui {
struct ScreenKit;
}

namespace mibble::games::words {

// What every word stage's template starts from: the root, named after the stage's class, with the topic's
// backdrop already laid in it, and the kits the stage is drawn and run with.
struct WordStageFrame {
    const ui::ScreenKit& kit;
    minigame::StageKit stage;
    engine::Node& root;
};
WordStageFrame AddWordStage(engine::Node& parent, engine::Container& container, const char* name);

// The pictures of the cards and buttons several word stages draw.
namespace art {
inline constexpr const char* CardFrame = "art/ui/card-frame";
inline constexpr const char* CardInset = "art/ui/card-inset";
inline constexpr const char* RoundButton = "art/ui/button-round";
} // namespace art

engine::Node& AddStageRoot(engine::Node& parent, std::string name);
// Behind everything else in `stage`; nothing when the topic has no backdrop for this kind of stage. The game holds
// the backdrop's pictures for the level, and Mibble's and the cards' and buttons' for its life.
void AddWordBackdrop(engine::Node& stage, engine::Container& container);
// Mibble standing with its feet on `node`'s origin, `height` canvas units tall, driven by its triggers.
minigame::MibbleAnimationView& AddStageMibble(engine::Node& node, engine::Container& container, float height);

// Holds the tweens that still run where they are, or lets them go on.
void HoldTweens(std::initializer_list<engine::TweenPtr*> tweens, bool held);

} // namespace mibble::games::words
