// Where a speak-out-loud video's card stands: as large as the video's proportions allow on the screen it has, clear
// of the home button's corner and of the edges; and where, on the video, it draws the card its pictures go on.
#pragma once
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class RectTransform;
}

namespace mibble::minigame {

// The videos' frame, and where they draw their card, as fractions of the frame from its bottom left: a picture
// shown on a stage's card is laid over the video's own, so that it is never shown twice.
struct VideoLayout {
    static constexpr glm::vec2 Pixels{854, 480};
    static constexpr glm::vec2 CardMin{206.f / 854, 1 - 378.f / 480};
    static constexpr glm::vec2 CardMax{483.f / 854, 1 - 100.f / 480};
};

struct VideoCardPlace {
    // From the middle of the screen, y up, in canvas units.
    glm::vec2 centre{0};
    glm::vec2 picture{0};
};

// On a screen of `screen` canvas units, for a video of `video` pixels.
VideoCardPlace PlaceVideoCard(glm::vec2 screen, glm::vec2 video);

// Places the card of a framed video on its parent's rectangle, again whenever that changes shape.
class VideoCardFit final : public engine::Component {
public:
    VideoCardFit(engine::RectTransform& frame, engine::RectTransform& picture, glm::vec2 video);

protected:
    void Awake() override { Place(); }
    void LateUpdate(double) override { Place(); }

private:
    void Place();

    engine::Weak<engine::RectTransform> _frame, _picture;
    glm::vec2 _video;
    glm::vec2 _placedFor{-1};
};

} // namespace mibble::minigame
