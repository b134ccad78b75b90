/*
 * Plays a timed load as a chain of tasks. StartLoading starts Run, which reveals the fitted
 * content, adds the dots, runs the action and, if asked, starts the hide; the picture swap runs
 * beside it on its own delay. The focus and pause flags, kept current by the subscriptions made in
 * Awake, gate each dot, the action and the pop. Runs on the same screen share the kept action and
 * its pending flag.
 */
#include "ui/transition/MiniGamesTransitionScreen.h"

#include "engine/app/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "navigation/stack/StackNavigator.h"

#include <cmath>
#include <string>

namespace mibble::ui::transition {

MiniGamesTransitionScreen::MiniGamesTransitionScreen(engine::Engine& engine, Parts parts)
    : _engine(engine),
      _label(parts.label),
      _contentRect(parts.contentRect),
      _image(parts.image),
      _firstFrameImage(std::move(parts.firstFrameImage)),
      _secondFrameImage(std::move(parts.secondFrameImage)),
      _particleEffect(parts.particleEffect)
{
}

void MiniGamesTransitionScreen::Awake()
{
    _applicationPause = _engine.Minimized();
    _focus = _engine.OnFocus([this](bool focused) { _applicationFocus = focused; });
    _pause = _engine.OnPause([this](bool paused) { _applicationPause = paused; });
}

// Rounds up, so that a wait is not cut short: 0.2001 seconds gives 201.
int MiniGamesTransitionScreen::ConvertToMilliseconds(double seconds) { return int(std::ceil(seconds * 1000)); }

void MiniGamesTransitionScreen::StartLoading(double durationInSeconds, std::function<void()> onComplete, HideOnComplete hideOnComplete)
{
    // Read before the move on the next line empties the function, and set before the run gets to
    // its first dot, so that ActionPending answers at once.
    _actionPending = static_cast<bool>(onComplete);
    Tasks().Start(Run(durationInSeconds, std::move(onComplete), hideOnComplete));
}

void MiniGamesTransitionScreen::Hide(int delay) { Tasks().Start(HideAfter(delay)); }

engine::Task<> MiniGamesTransitionScreen::Run(double durationInSeconds, std::function<void()> onComplete, HideOnComplete hideOnComplete)
{
    // A reused screen may still show the second picture from its last load.
    if (engine::Picture* image = _image.Get())
        image->SetSprite(_firstFrameImage);
    co_await FixAndShow();
    _onComplete = std::move(onComplete);
    // Awake asks only for the minimised state and then hears of focus changes, so the present
    // focus is read here.
    _applicationFocus = _engine.Focused();
    std::string text = Loading;
    if (engine::Label* label = _label.Get())
        label->SetText(text);
    // A load of 1 second waits 334 ms per dot, so the action comes at least 1.002 seconds after
    // the content shows.
    const int dotInterval = ConvertToMilliseconds(durationInSeconds / 3);
    Tasks().Start(ShowNextFrame(durationInSeconds));
    for (int dot = 0; dot < 3; ++dot) {
        co_await UntilActive();
        co_await engine::Delay(dotInterval / 1000.0);
        text += ProgressSign;
        if (engine::Label* label = _label.Get())
            label->SetText(text);
    }
    co_await ExecuteAction();
    if (hideOnComplete == HideOnComplete::Yes)
        Hide(HideDelay);
}

engine::Task<> MiniGamesTransitionScreen::UntilActive()
{
    co_await engine::WaitUntil([this] { return CheckForActive(); });
}

// Started, not awaited, by Run. In a 3 second load the swap comes at 1.5 seconds, between the
// first dot and the second.
engine::Task<> MiniGamesTransitionScreen::ShowNextFrame(double durationInSeconds)
{
    co_await engine::Delay(ConvertToMilliseconds(durationInSeconds * 0.5) / 1000.0);
    if (_isDestroyed)
        co_return;
    if (engine::Picture* image = _image.Get())
        image->SetSprite(_secondFrameImage);
    if (engine::ParticleSystem* particles = _particleEffect.Get())
        particles->Play();
}

engine::Task<> MiniGamesTransitionScreen::FixAndShow()
{
    // A screen pushed this frame has not been laid out yet: measure after the next layout pass.
    co_await engine::NextFrame();
    FixScale();
    if (engine::RectTransform* content = _contentRect.Get())
        content->GetNode().SetActive(true);
}

void MiniGamesTransitionScreen::FixScale()
{
    engine::RectTransform* content = _contentRect.Get();
    engine::Node* parent = GetNode().Parent();
    engine::RectTransform* area = parent ? parent->Get<engine::RectTransform>() : nullptr;
    if (!content || !area)
        return;
    // Content 520 tall in a room of 400 is scaled to about 0.77. A room of zero height is ignored,
    // as it would scale the content to nothing.
    float height = content->Size().y, room = area->Size().y;
    // Set, not multiplied, so that a second load on the same screen does not shrink it again.
    if (height > room && room > 0)
        content->GetNode().SetLocalScale(room / height);
}

engine::Task<> MiniGamesTransitionScreen::ExecuteAction()
{
    co_await UntilActive();
    // The flag and the kept action are cleared before the call, so an action that starts another
    // load here does not have that load's state wiped. Of two overlapping runs, the later to
    // arrive finds nothing to call.
    _actionPending = false;
    if (auto action = std::exchange(_onComplete, nullptr))
        action();
}

engine::Task<> MiniGamesTransitionScreen::HideAfter(int delay)
{
    co_await engine::Delay(delay / 1000.0);
    co_await UntilActive();
    // Only this screen is ours to take away. One that came on top meanwhile, such as the next load's, keeps it until
    // that one has gone: popped now, nothing would ever take this one away.
    co_await engine::WaitUntil([this] { return !Navigator() || Navigator()->Current() == this; });
    // The wait above also ends when there is no navigator, hence the check.
    if (navigation::StackNavigator* navigator = Navigator())
        navigator->Pop();
}

} // namespace mibble::ui::transition
