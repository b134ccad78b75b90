/*
 * Works out the largest card that fits beside or below the home button's corner, and applies it to
 * the frame and the picture whenever the screen's size changes.
 */
#include "minigame/speak/VideoCardPlace.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "minigame/speak/FramedVideo.h"
#include "ui/theme/Theme.h"

#include <algorithm>

namespace mibble::minigame {

namespace {
constexpr float kEdge = 24;
// The home button's corner, with a gap.
constexpr glm::vec2 kHomeCorner{156, 152};
constexpr float kBottom = ui::theme::sizes::BottomMargin;

glm::vec2 Fit(glm::vec2 room, glm::vec2 video)
{
    // The rim's share comes off first. For an 800 by 400 video in a room of 420 by 320, 400 by 300
    // is left, the scale is min(0.5, 0.75) and the picture 400 by 200. A room smaller than the rim
    // gives a picture of zero size.
    glm::vec2 inside = glm::max(room - VideoFrameLook::CardSize({0, 0}), glm::vec2(0));
    float scale = std::min(inside.x / video.x, inside.y / video.y);
    return video * std::max(scale, 0.f);
}
} // namespace

VideoCardPlace PlaceVideoCard(glm::vec2 screen, glm::vec2 video)
{
    // Fit() divides by both sides.
    if (video.x <= 0 || video.y <= 0)
        return {};
    // Either between the home button's corner and its mirror, the full height; or below it, the full width.
    glm::vec2 beside = Fit({screen.x - 2 * kHomeCorner.x, screen.y - kEdge - kBottom}, video);
    glm::vec2 below = Fit({screen.x - 2 * kEdge, screen.y - kHomeCorner.y - kBottom}, video);
    // Both candidates share the video's proportions, so the wider is also the taller. The centre
    // is shifted by half the difference between the bottom and top margins, the middle of the band
    // left free.
    if (beside.x >= below.x)
        return {{0, (kBottom - kEdge) / 2}, beside};
    return {{0, (kBottom - kHomeCorner.y) / 2}, below};
}

VideoCardFit::VideoCardFit(engine::RectTransform& frame, engine::RectTransform& picture, glm::vec2 video)
    : _frame(frame)
    , _picture(picture)
    , _video(video)
{
}

void VideoCardFit::Place()
{
    auto* screen = GetNode().Get<engine::RectTransform>();
    if (!screen || !_frame || !_picture || screen->Size() == _placedFor)
        return;
    // Remembered so that the check in each LateUpdate() stops early until the size changes; the
    // initial -1 matches no real size, so the first call places the card.
    _placedFor = screen->Size();
    auto place = PlaceVideoCard(_placedFor, _video);
    _frame->SetAnchoredPosition(place.centre);
    _frame->SetSizeDelta(VideoFrameLook::CardSize(place.picture));
    _picture->SetSizeDelta(place.picture);
}

} // namespace mibble::minigame
