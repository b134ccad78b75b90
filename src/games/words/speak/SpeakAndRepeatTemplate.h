// The speak-and-repeat screen's look: the topic's backdrop, Mibble on the left, the word's picture on a card with
// a microphone sign beside it while it listens, the card that celebrates each answer, and a skip button.
#pragma once
#include "minigame/model/IMiniGame.h"
#include "navigation/base/ScreenTemplate.h"

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::games::words {

// For the word scene's screen navigator.
navigation::ScreenTemplate SpeakAndRepeatScreenTemplate();
// The stage kind's entry in the factory: pushes the screen on the word scene's navigator.
minigame::IMiniGame& SpeakAndRepeatStage(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::words
