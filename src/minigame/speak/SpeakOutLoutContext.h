// The speak-out-loud stage: the child watches a short pronunciation video, and at its cue times a word card pops
// up with the level's picture. Subclasses choose the video and the pictures in SetContent. Without a playable
// video the cards still come at their times.
#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "minigame/model/IMiniGameManager.h"
#include "minigame/speak/SpeakOutLoutView.h"
#include "minigame/stages/FadeContext.h"
#include "services/remote_config/IRemoteConfigService.h"

#include <string>
#include <vector>

namespace mibble::minigame {

struct PronounceVideoTimingData {
    std::string Level;
    std::vector<float> Timings;
};
MIBBLE_RECORD(PronounceVideoTimingData, Level, Timings)

class SpeakOutLoutContext : public FadeContext, public services::pause::IPauseHandler {
public:
    static constexpr const char* TimingContainer = "speechVideosTimingData";
    static constexpr float kDefaultTimings[] = {3.367f, 5.315f, 7.315f};

    struct Parts {
        engine::Drawable& transitImage;
        SpeakOutLoutView& view;
        // None when the stage has no video to show.
        engine::VideoPlayer* videoPlayer = nullptr;
        // The card the video plays on, and the place it stands in. With them, the end's colour rises behind the
        // card, and the card leaves to the left as the next stage comes in and the colour clears over it.
        engine::RectTransform* videoCard = nullptr;
        engine::Node* backdrop = nullptr;
    };
    SpeakOutLoutContext(StageKit kit, Parts parts, IMiniGameManager& miniGameManager,
        services::remote_config::IRemoteConfigService& remoteConfigService);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    // Acts only on a change, so a repeated resume does not rewind the video.
    void SetPause(bool isPaused) override;
    // The level's cue times in seconds from the start of the video, or the defaults.
    std::vector<float> GetTimeArray() const;

protected:
    // Sets VideoPath and adds at least one picture to ViewSprites.
    virtual engine::Task<> SetContent();
    virtual engine::Task<> PlayVideo();
    void EndState() override;
    engine::Task<> RemovalAnimation() override;

    IMiniGameManager& Manager() { return _miniGameManager; }
    SpeakOutLoutView& View() { return *_view; }

    std::vector<engine::SpriteRef> ViewSprites;
    std::string VideoPath;

private:
    engine::Task<> SetAllAssets();
    // Counts only the time during which the stage was not paused.
    engine::Task<> WaitUnpaused(double seconds);

    engine::Weak<SpeakOutLoutView> _view;
    engine::Weak<engine::Node> _cover, _backdrop;
    engine::Weak<engine::RectTransform> _videoCard;
    engine::VideoPlayer* _videoPlayer;
    IMiniGameManager& _miniGameManager;
    services::remote_config::IRemoteConfigService& _remoteConfigService;
    double _playerTimingOnPause = 0;
    bool _isPaused = false;
    bool _videoReady = false;
};

} // namespace mibble::minigame
