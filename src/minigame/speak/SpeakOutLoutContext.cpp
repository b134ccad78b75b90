/*
 * Runs the stage as one coroutine: load the content and the video, fade in, start the video, show
 * a card at each cue, wait for the last card, end. Pauses reach it in two ways: SetPause() holds
 * the video and the cue clock through _isPaused, while StartState() asks the pause manager before
 * it starts and before it ends. The view, the card and the backdrop are held weakly and checked
 * after waits, since they may go while a coroutine sleeps.
 */
#include "minigame/speak/SpeakOutLoutContext.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::minigame {

namespace {
// A lone cue has no neighbour to measure its card by.
constexpr double kLoneCueCardTime = 2.0;
// Past the video card's shadow, so nothing of it is left at the edge.
constexpr float kCardShadowRoom = 40;

// Wraps a tween as a task so that WhenAll can take it; the by-value parameter keeps the tween
// alive while it is awaited.
engine::Task<> Await(engine::TweenPtr tween) { co_await tween; }
}

SpeakOutLoutContext::SpeakOutLoutContext(StageKit kit, Parts parts, IMiniGameManager& miniGameManager,
    services::remote_config::IRemoteConfigService& remoteConfigService)
    : FadeContext(kit, parts.transitImage)
    , _view(parts.view)
    , _cover(&parts.transitImage.GetNode())
    , _backdrop(parts.backdrop)
    , _videoCard(parts.videoCard)
    , _videoPlayer(parts.videoPlayer)
    , _miniGameManager(miniGameManager)
    , _remoteConfigService(remoteConfigService)
{
}

engine::Task<> SpeakOutLoutContext::StartState(std::function<void()> finishAction)
{
    // SetContent() adds to this list, so pictures of an earlier run would otherwise come first.
    ViewSprites.clear();
    co_await SetAllAssets();
    RegisterPause(*this);
    co_await FadeContext::StartState(std::move(finishAction));
    auto& pause = Kit().pauseManager;
    _isPaused = pause.IsPaused();
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (_videoReady)
        _videoPlayer->Play();
    co_await PlayVideo();
    // PlayVideo() returns as soon as the last card has started, so its animation is waited out
    // here.
    co_await engine::WaitWhile([this] { return _view && _view->IsPlaying(); });
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    EndState();
}

engine::Task<> SpeakOutLoutContext::SetContent() { co_return; }

engine::Task<> SpeakOutLoutContext::SetAllAssets()
{
    if (_videoPlayer && _videoPlayer->IsPlaying())
        _videoPlayer->Stop();
    Transit().Paint(_miniGameManager.GetBackgroundColor());
    co_await SetContent();
    // Not an error: _videoReady stays unset on a first run and the cards keep to their cues alone.
    if (!_videoPlayer || VideoPath.empty())
        co_return;
    try {
        co_await _videoPlayer->Prepare(VideoPath);
        _videoReady = true;
    } catch (const std::exception& error) {
        engine::Log::Warning("The cards play without their video '{}': {}", VideoPath, error.what());
    }
}

// Cues count from the start, so each wait is the gap since the cue before. The default cues 3.367,
// 5.315 and 7.315 give waits of 3.367, 1.948 and 2.0 seconds.
engine::Task<> SpeakOutLoutContext::PlayVideo()
{
    auto times = GetTimeArray();
    double passed = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        co_await WaitUnpaused(times[i] - passed);
        passed = times[i];
        // A card gets the time until the next cue, and the last one repeats the gap before it: the
        // default cues give 1.948, 2.0 and 2.0 seconds.
        double cardTime = i + 1 < times.size() ? times[i + 1] - times[i] : i > 0 ? times[i] - times[i - 1] : kLoneCueCardTime;
        co_await engine::WaitWhile([this] { return _view && _view->IsPlaying(); });
        // Also guards the index below, where size() - 1 would wrap around on an empty list.
        if (ViewSprites.empty())
            throw std::logic_error("The speak-out-loud stage has no picture for its cards");
        if (!_view)
            co_return;
        // With fewer pictures than cues the last picture is repeated: one picture serves all three
        // default cues.
        _view->SetSprite(ViewSprites[std::min(i, ViewSprites.size() - 1)]);
        _view->PlayAnimation(cardTime, true);
    }
}

engine::Task<> SpeakOutLoutContext::WaitUnpaused(double seconds)
{
    double left = seconds;
    double last = engine::Scheduler::Current().Now();
    co_await engine::WaitUntil([this, &left, &last] {
        double now = engine::Scheduler::Current().Now();
        if (!_isPaused)
            left -= now - last;
        // Moves on during a pause as well; otherwise the whole pause would be taken off `left` at
        // the first check after it.
        last = now;
        return left <= 0;
    });
}

void SpeakOutLoutContext::SetPause(bool isPaused)
{
    if (isPaused == _isPaused)
        return;
    _isPaused = isPaused;
    // Without a prepared video the flag alone does the work, by stopping the count in
    // WaitUnpaused().
    if (!_videoReady)
        return;
    if (isPaused) {
        _playerTimingOnPause = _videoPlayer->Time();
        _videoPlayer->Pause();
    } else {
        // The held position is set after Play(), so the video goes on from where the pause caught
        // it.
        _videoPlayer->Play();
        _videoPlayer->SetTime(_playerTimingOnPause);
    }
}

// Never returns an empty list: unreadable data, a level without a record and a record without
// timings all lead to the defaults. The times are passed on in their stored order, unsorted.
std::vector<float> SpeakOutLoutContext::GetTimeArray() const
{
    std::vector<float> times;
    try {
        auto records = engine::json::FromText<std::vector<PronounceVideoTimingData>>(
            _remoteConfigService.GetValue(TimingContainer).StringValue());
        auto level = _miniGameManager.GetCurrentLevel();
        if (auto it = std::ranges::find(records, level, &PronounceVideoTimingData::Level); it != records.end())
            times = it->Timings;
    } catch (const engine::json::JsonError&) {
        // Unreadable timings count as none.
    }
    if (times.empty())
        times.assign(std::begin(kDefaultTimings), std::end(kDefaultTimings));
    return times;
}

// The card stays standing while the place around it turns to the end's colour, so the screen is never a bare field.
void SpeakOutLoutContext::EndState()
{
    // Once the stage is ending the order is left alone, so a repeated call does not move the cover
    // again.
    if (auto* card = _videoCard.Get(); card && _cover && !Ending())
        _cover->SetSiblingIndex(card->GetNode().SiblingIndex());
    FadeContext::EndState();
}

engine::Task<> SpeakOutLoutContext::RemovalAnimation()
{
    auto* card = _videoCard.Get();
    auto* screen = GetNode().Get<engine::RectTransform>();
    if (!card || !screen || !_backdrop) {
        co_await FadeContext::RemovalAnimation();
        co_return;
    }
    // The colour clears onto the next stage, not onto this one's place.
    _backdrop->SetActive(false);
    // Off the left edge, as fast as the next stage comes in from the right.
    float to = -(screen->Size().x + card->Size().x) / 2 - kCardShadowRoom;
    // Weak, because the tween's callback may run after the card is gone.
    engine::Weak<engine::RectTransform> moving = card;
    // For a centred card 600 wide on a screen 1000 wide, `to` is -800 - 40 = -840: its right edge
    // stops at -540, 40 past the screen's edge at -500.
    auto slide = Kit().tweens.Value(card->AnchoredPosition().x, to, ShowTime, [moving](float x) {
        if (moving)
            moving->SetAnchoredPosition({x, moving->AnchoredPosition().y});
    }, engine::Ease::OutCubic, &card->GetNode());
    co_await engine::WhenAll(Transit().Clear(ShowTime), Await(slide));
}

} // namespace mibble::minigame
