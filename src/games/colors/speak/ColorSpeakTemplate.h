// The colour video stage as the colour factory makes it: the video over the whole screen, the card over the
// video's own card, and the cover it fades through.
#pragma once

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine
namespace mibble::minigame {
class IMiniGame;
}

namespace mibble::games::colors {

// The world the videos are filmed in, laid around their card, with nothing of the video's own in it twice.
inline constexpr const char* kColorSpeakScene = "glade";

minigame::IMiniGame& ColorSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container);

} // namespace mibble::games::colors
