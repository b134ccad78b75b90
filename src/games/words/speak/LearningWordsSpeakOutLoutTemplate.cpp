#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ports/Video.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/speak/LearningWordsSpeakOutLoutContext.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "services/audio/SoundSystem.h"
#include "ui/backdrop/Backdrop.h"
#include "minigame/speak/FramedVideo.h"
#include "minigame/speak/VideoCardPlace.h"
#include "minigame/speak/VideoPicture.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <string>
#include <vector>

namespace mibble::games::words {

namespace {
constexpr const char* kAsker = "LearningWordsSpeakOutLoutContext";
// Where there is no video to lay the card on, it stands alone in the middle.
constexpr float kLoneCardSize = 260;
constexpr float kPictureInset = 35;
constexpr float kPictureLift = 6;
// The video is filmed under its own sun and clouds: the place around it leaves its own out.
const std::vector<std::string> kVideoSky{"sun", "cloud"};

struct Video {
    engine::VideoPlayer* player = nullptr;
    // The video's own picture, on which its card is drawn.
    engine::RectTransform* picture = nullptr;
};

// None where videos cannot be decoded.
Video AddVideo(engine::Node& root, engine::Container& container, const ui::ScreenKit& kit)
{
    auto* video = container.TryResolve<engine::IVideo>();
    if (!video)
        return {};
    auto& sounds = container.Resolve<services::audio::SoundSystem>({}, kAsker).Pool();
    auto framed = minigame::AddFramedVideo(root, kit.pictures, *video, sounds, container.TryResolve<engine::IDisplay>(),
        minigame::VideoLayout::Pixels);
    root.Add<minigame::VideoCardFit>(framed.frame, framed.picture, minigame::VideoLayout::Pixels);
    return {&framed.video.Player(), &framed.picture};
}

// Over the card the video draws, so that the word's picture is shown once and stands clear of the place's props.
engine::RectTransform& AddCard(engine::Node& root, const Video& video)
{
    if (!video.picture)
        return ui::AddRect(root, "Card", {0.5f, 0.5f}, {0, 0}, {kLoneCardSize, kLoneCardSize});
    auto& card = ui::AddFill(video.picture->GetNode(), "Card");
    card.SetAnchors(minigame::VideoLayout::CardMin, minigame::VideoLayout::CardMax);
    card.SetOffsets({0, 0}, {0, 0});
    return card;
}
} // namespace

minigame::IMiniGame& LearningWordsSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container)
{
    auto [kit, stageKit, root] = AddWordStage(parent, container, kAsker);
    if (auto* backdrop = root.GetInChildren<ui::Backdrop>())
        backdrop->HideProps(kVideoSky);
    auto video = AddVideo(root, container, kit);

    auto& card = AddCard(root, video);
    auto& plate = ui::AddFill(card.GetNode(), "Plate").GetNode().Add<engine::Picture>();
    plate.SetSprite(kit.pictures.Load(art::CardFrame, 2));
    plate.SetColor(ui::theme::colors::Cream);
    auto& pictureRect = ui::AddFill(card.GetNode(), "Picture");
    pictureRect.Stretch({kPictureInset, kPictureInset + kPictureLift}, {-kPictureInset, kPictureLift - kPictureInset});
    auto& picture = pictureRect.GetNode().Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    auto& burst = AddConfetti(ui::AddRect(card.GetNode(), "Confetti", {0.5f, 0.5f}, {0, 0}, {10, 10}).GetNode(), container);
    auto& view = card.GetNode().Add<minigame::SpeakOutLoutView>(stageKit.pauseManager, stageKit.tweens,
        minigame::SpeakOutLoutView::Parts{card, picture, nullptr, &burst});

    auto& transit = ui::AddFill(root, "Transit").GetNode().Add<engine::Picture>();
    return root.Add<LearningWordsSpeakOutLoutContext>(stageKit, minigame::SpeakOutLoutContext::Parts{transit, view, video.player},
        container.Resolve<LearningWordsMiniGameManager>({}, kAsker),
        container.Resolve<services::remote_config::IRemoteConfigService>({}, kAsker));
}

} // namespace mibble::games::words
