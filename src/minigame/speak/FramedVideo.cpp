/*
 * Builds the card as layers under one frame node: the shadow, then the masked video area, then the
 * rim, added last so that it lies over the picture's edge. The layers stretch with the frame, but
 * the screen rectangle keeps its own size, so a caller that resizes the frame must size the
 * picture too.
 */
#include "minigame/speak/FramedVideo.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "minigame/speak/VideoPicture.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

namespace mibble::minigame {

namespace theme = ui::theme;

FramedVideo AddFramedVideo(engine::Node& parent, engine::Pictures& pictures, engine::IVideo& video, engine::SoundPool& sounds,
    engine::IDisplay* display, glm::vec2 picture)
{
    constexpr float rim = VideoFrameLook::Rim, under = VideoFrameLook::Under;
    auto& frame = ui::AddRect(parent, "VideoFrame", {0.5f, 0.5f}, {0, 0}, VideoFrameLook::CardSize(picture));
    auto& shadow = ui::AddFill(frame.GetNode(), "VideoShadow");
    shadow.Stretch(theme::shadows::CardOffset, theme::shadows::CardOffset);
    theme::AddPlate(shadow.GetNode(), pictures, theme::shadows::Card, 2 * rim).SetRaycastTarget(engine::RaycastTarget::No);
    auto& area = ui::AddFill(frame.GetNode(), "Video");
    // The inset of 10 on each side takes back what CardSize() added: a picture of 400 by 200 gets
    // a card of 420 by 220, and the area is 400 by 200 again.
    area.Stretch(glm::vec2(rim - under), glm::vec2(under - rim));
    // Cuts off what reaches past the area, such as a picture made larger than it.
    area.GetNode().Add<engine::RectMask>();
    // Until its first frame the video covers the area in the size it was given.
    auto& screenRect = ui::AddRect(area.GetNode(), "Screen", {0.5f, 0.5f}, {0, 0}, picture);
    auto& screen = screenRect.GetNode().Add<engine::Picture>();
    screen.SetColor(theme::colors::SkyTint);
    screen.SetRaycastTarget(engine::RaycastTarget::No);
    auto& player = screenRect.GetNode().Add<VideoPicture>(video, sounds, display, screen, screenRect);
    theme::AddFrame(ui::AddFill(frame.GetNode(), "Rim").GetNode(), pictures, theme::colors::Cream, 2 * rim)
        .SetRaycastTarget(engine::RaycastTarget::No);
    return {frame, screenRect, player};
}

} // namespace mibble::minigame
