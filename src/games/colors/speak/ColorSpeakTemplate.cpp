/*
 * Builds the node tree of the colour video stage and returns the context that runs it. The order
 * of building is also the order of layers: backdrop, framed video, then the cover. The card is a
 * child of the video picture and so moves and resizes with it. The context comes last because it
 * takes the cover, the view, the player and the frame made before it.
 */
#include "games/colors/speak/ColorSpeakTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/effects/Confetti.h"
#include "games/colors/flow/ColorMiniGameManager.h"
#include "games/colors/speak/ColorSpeakOutLoutContext.h"
#include "minigame/speak/FramedVideo.h"
#include "minigame/speak/SpeakOutLoutView.h"
#include "minigame/speak/VideoCardPlace.h"
#include "minigame/speak/VideoPicture.h"
#include "minigame/stages/StageKit.h"
#include "services/audio/SoundSystem.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <stdexcept>

namespace mibble::games::colors {

namespace {

namespace theme = ui::theme;

constexpr float kRim = 12;
constexpr float kPictureInset = 34;
// The swatch sits inside its ink ring.
constexpr float kRingInset = 0.07f;

// Makes a picture that fills its parent less the inset on each side, keeps its proportions and
// lets touches through. It has no sprite yet; the caller or the view sets one.
engine::Picture& AddPicture(engine::Node& parent, const std::string& name, float inset)
{
    auto& rect = ui::AddFill(parent, name);
    rect.Stretch(glm::vec2(inset), glm::vec2(-inset));
    auto& picture = rect.GetNode().Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return picture;
}

} // namespace

minigame::IMiniGame& ColorSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container)
{
    constexpr const char* kName = "ColorSpeakOutLoutContext";
    auto& screen = container.Resolve<ui::ScreenKit>({}, kName);
    auto kit = minigame::StageKit::Resolve(container, kName);
    // The parent serves only to reach the scene: the stage hangs on the scene's canvas, since it
    // is made of rectangles that need one. Without a canvas it throws before adding any node.
    auto* canvas = parent.GetScene().Root().Find("Canvas");
    if (!canvas)
        throw std::logic_error("The colour video stage needs the scene's canvas");

    auto& stage = ui::AddFill(*canvas, kName).GetNode();
    ui::AddBackdrop(stage, screen, kColorSpeakScene);
    auto framed = minigame::AddFramedVideo(stage, screen.pictures, container.Resolve<engine::IVideo>({}, kName),
        container.Resolve<services::audio::SoundSystem>({}, kName).Pool(), &screen.display, minigame::VideoLayout::Pixels);
    // The fit gets the same pixel size as the framed video above; the two must agree, or the frame
    // would be shaped for another picture.
    stage.Add<minigame::VideoCardFit>(framed.frame, framed.picture, minigame::VideoLayout::Pixels);
    auto& video = framed.video;

    auto& card = ui::AddFill(framed.picture.GetNode(), "SpeakOutLoutView");
    // The anchors are fractions of the video picture and the offsets are zero, so the card covers
    // the same part of the video at any size.
    card.SetAnchors(minigame::VideoLayout::CardMin, minigame::VideoLayout::CardMax);
    card.SetOffsets({0, 0}, {0, 0});
    auto& cardNode = card.GetNode();
    theme::AddPlate(cardNode, screen.pictures, theme::colors::White, theme::radii::Plate).SetRaycastTarget(engine::RaycastTarget::No);
    auto& platRect = ui::AddFill(cardNode, "Plate");
    platRect.Stretch(glm::vec2(kRim), glm::vec2(-kRim));
    // The inner plate is 12 units in from the white one and its corner radius is 12 smaller, which
    // keeps the two curves parallel and the rim even.
    theme::AddPlate(platRect.GetNode(), screen.pictures, theme::colors::Cream, theme::radii::Plate - kRim)
        .SetRaycastTarget(engine::RaycastTarget::No);
    // The picture is inset 34 units from the card, leaving 34 - 12 = 22 between it and the edge of
    // the cream plate.
    auto& image = AddPicture(cardNode, "Image", kPictureInset);
    auto& childImage = AddPicture(image.GetNode(), "ChildImage", 0);
    // The inner picture spans 0.07 to 0.93 of the outer one, 86 percent of each side: in a ring
    // 400 units wide it runs from 28 to 372. As a fraction, the inset keeps its proportion when
    // the card is resized.
    childImage.GetNode().Get<engine::RectTransform>()->SetAnchors(glm::vec2(kRingInset), glm::vec2(1 - kRingInset));
    AddPicture(childImage.GetNode(), "Shine", 0).SetSprite(screen.pictures.Load("art/ui/swatch-shine"));
    auto& confettiNode = cardNode.AddChild("Confetti");
    auto& confetti = confettiNode.Add<engine::ParticleSystem>(container.Resolve<engine::IRandom>({}, kName),
                                                              Confetti(screen.pictures, {40, 1, 360, theme::colors::Sun, theme::colors::Coral}));
    auto& view = cardNode.Add<minigame::SpeakOutLoutView>(kit.pauseManager, kit.tweens,
                                                          minigame::SpeakOutLoutView::Parts{card, image, &childImage, &confetti});

    // Added after the video, so it lies over everything else in the stage. It starts as opaque
    // black, hiding the stage until the context paints it in the level's colour.
    auto& transit = ui::AddFill(stage, "Transit").GetNode().Add<engine::Picture>();
    transit.SetColor({0, 0, 0, 1});

    // The backdrop is looked up by name among the stage's children, so this depends on the
    // AddBackdrop call above. The two swatch sprites are loaded here and handed over, and the view
    // receives them only when the video starts.
    return stage.Add<ColorSpeakOutLoutContext>(
        kit, minigame::SpeakOutLoutContext::Parts{transit, view, &video.Player(), &framed.frame, stage.Find("Backdrop")}, container.Resolve<ColorMiniGameManager>({}, kName),
        container.Resolve<services::remote_config::IRemoteConfigService>({}, kName), container.Resolve<IColorBackgroundManager>({}, kName),
        container.Resolve<engine::SignalBus>({}, kName), ColorSpeakOutLoutContext::Swatch{screen.pictures.Load("art/ui/swatch-ring"), screen.pictures.Load("art/ui/swatch")});
}

} // namespace mibble::games::colors
