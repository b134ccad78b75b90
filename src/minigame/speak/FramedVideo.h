// A video on a card: a cream rim that rounds its corners and hides its edge, over a soft shadow. What is laid in the
// picture's rectangle, over the video, stays inside the rim.
#pragma once
#include <glm/vec2.hpp>

namespace mibble::engine {
class IDisplay;
class IVideo;
class Node;
class Pictures;
class RectTransform;
class SoundPool;
} // namespace mibble::engine

namespace mibble::minigame {

class VideoPicture;

struct FramedVideo {
    // Placed and sized by the caller; the rest follows it.
    engine::RectTransform& frame;
    // The video's own rectangle, in its proportions.
    engine::RectTransform& picture;
    VideoPicture& video;
};

struct VideoFrameLook {
    // How far the rim reaches in from the card's edge, and how far the picture reaches under it: far enough to hide
    // its edge, short of the rim's rounded outer corners.
    static constexpr float Rim = 16;
    static constexpr float Under = 6;
    // The card around a picture of `picture` canvas units.
    static glm::vec2 CardSize(glm::vec2 picture) { return picture + glm::vec2(2 * (Rim - Under)); }
};

// A card around a picture of `picture` canvas units, centred on `parent`. `display` may be absent: then the video
// plays and nothing is drawn.
FramedVideo AddFramedVideo(engine::Node& parent, engine::Pictures& pictures, engine::IVideo& video, engine::SoundPool& sounds,
    engine::IDisplay* display, glm::vec2 picture);

} // namespace mibble::minigame
