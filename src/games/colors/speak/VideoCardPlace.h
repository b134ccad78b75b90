// Where the colour video's card stands: as large as the video's proportions allow on the screen it has, clear of
// the home button's corner and of the edges.
#pragma once
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace mibble::engine {
class RectTransform;
}

namespace mibble::games::colors {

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

} // namespace mibble::games::colors
