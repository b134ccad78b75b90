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
// The card stands right of the video, clear of it and of the screen's edges down to 4:3.
constexpr glm::vec2 kCardPlace{305, 30};
constexpr float kCardSize = 260;
constexpr glm::vec2 kVideoPlace{-145, 20};
// The picture in the videos' own proportions, so that covering its rectangle crops nothing.
constexpr glm::vec2 kVideoSize{560, 560.f * 480 / 854};
// The video is filmed under its own sun and clouds: the place around it leaves its own out.
const std::vector<std::string> kVideoSky{"sun", "cloud"};

// None where videos cannot be decoded.
engine::VideoPlayer* AddVideo(engine::Node& root, engine::Container& container, const ui::ScreenKit& kit)
{
    auto* video = container.TryResolve<engine::IVideo>();
    if (!video)
        return nullptr;
    auto& sounds = container.Resolve<services::audio::SoundSystem>({}, kAsker).Pool();
    auto framed = minigame::AddFramedVideo(root, kit.pictures, *video, sounds, container.TryResolve<engine::IDisplay>(), kVideoSize);
    framed.frame.SetAnchoredPosition(kVideoPlace);
    return &framed.video.Player();
}
} // namespace

minigame::IMiniGame& LearningWordsSpeakOutLoutTemplate(engine::Node& parent, engine::Container& container)
{
    auto [kit, stageKit, root] = AddWordStage(parent, container, kAsker);
    if (auto* backdrop = root.GetInChildren<ui::Backdrop>())
        backdrop->HideProps(kVideoSky);
    auto* player = AddVideo(root, container, kit);

    auto& card = ui::AddRect(root, "Card", {0.5f, 0.5f}, kCardPlace, {kCardSize, kCardSize});
    auto& plate = ui::AddFill(card.GetNode(), "Plate").GetNode().Add<engine::Picture>();
    plate.SetSprite(kit.pictures.Load("art/ui/card-frame", 2));
    plate.SetColor(ui::theme::colors::Cream);
    auto& pictureRect = ui::AddRect(card.GetNode(), "Picture", {0.5f, 0.5f}, {0, 6}, {kCardSize - 70, kCardSize - 70});
    auto& picture = pictureRect.GetNode().Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    auto& burst = AddConfetti(ui::AddRect(root, "Confetti", {0.5f, 0.5f}, kCardPlace, {10, 10}).GetNode(), container);
    auto& view = card.GetNode().Add<minigame::SpeakOutLoutView>(stageKit.pauseManager, stageKit.tweens,
        minigame::SpeakOutLoutView::Parts{card, picture, nullptr, &burst});

    auto& transit = ui::AddFill(root, "Transit").GetNode().Add<engine::Picture>();
    return root.Add<LearningWordsSpeakOutLoutContext>(stageKit, minigame::SpeakOutLoutContext::Parts{transit, view, player},
        container.Resolve<LearningWordsMiniGameManager>({}, kAsker),
        container.Resolve<services::remote_config::IRemoteConfigService>({}, kAsker));
}

} // namespace mibble::games::words
