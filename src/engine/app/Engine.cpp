/*
 * Drives the application frame by frame. Frame takes in events, then runs the input phase, waiting
 * tasks, fixed steps, update, late update and end-of-frame work in that order; Run calls it
 * against the clock and decides when to draw and how long to sleep. Subscribers sit in Handlers
 * lists, where each entry shares an alive flag with its Subscription, and dead entries are swept
 * out at the next raise. Quitting is a flag that Frame reports once its work is done.
 */
#include "engine/app/Engine.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace mibble::engine {

namespace {
// Minimised, the loop still wakes this often for the waits that poll (a request, the end of a tune).
constexpr double kMinimizedWake = 0.5;
// Caps the time one frame may report, and so the number of fixed steps it can trigger.
constexpr double kLongestFrame = 0.1;
} // namespace

template <typename F> Subscription Engine::Handlers<F>::Add(F f)
{
    auto alive = std::make_shared<bool>(true);
    list.emplace_back(alive, std::move(f));
    return Subscription(alive);
}

// Runs over a copy because a handler may add subscriptions and so reallocate the list. A handler
// added meanwhile waits for the next raise, and one cancelled by an earlier handler is skipped by
// the second look at its flag. Arguments are not forwarded, since a move would leave later
// handlers an emptied value.
template <typename F> template <typename... A> void Engine::Handlers<F>::Raise(A&&... args)
{
    std::erase_if(list, [](auto& entry) { return !*entry.first; });
    auto snapshot = list;
    for (auto& [alive, f] : snapshot)
        if (*alive)
            f(args...);
}

// Stops at the first handler that answers true; later ones are not called.
template <typename F> template <typename... A> bool Engine::Handlers<F>::AnyTrue(A&&... args)
{
    std::erase_if(list, [](auto& entry) { return !*entry.first; });
    auto snapshot = list;
    for (auto& [alive, f] : snapshot)
        if (*alive && f(args...))
            return true;
    return false;
}

Engine::Engine(IClock& clock, IWindow* window, IDisplay* display)
    : _clock(clock), _window(window), _display(display), _renderer(display ? std::make_unique<Renderer>(*display) : nullptr)
{
}

// Defined here because destroying the unique_ptr needs the complete Renderer type, which the
// header only declares.
Engine::~Engine() = default;

// The phase's enum value is the index into `_phases`, so a new phase needs a larger array too.
Subscription Engine::OnFrame(FramePhase phase, std::function<void(double)> work) { return _phases[int(phase)].Add(std::move(work)); }
Subscription Engine::OnFocus(std::function<void(bool)> handler) { return _focus.Add(std::move(handler)); }
Subscription Engine::OnPause(std::function<void(bool)> handler) { return _pause.Add(std::move(handler)); }
Subscription Engine::OnQuit(std::function<void()> handler) { return _quit.Add(std::move(handler)); }
Subscription Engine::OnEvent(std::function<void(const WindowEvent&)> handler) { return _events.Add(std::move(handler)); }
Subscription Engine::OnEventClaim(std::function<bool(const WindowEvent&)> claim) { return _claims.Add(std::move(claim)); }
Subscription Engine::OnOverlay(std::function<void(IDisplay&)> draw) { return _overlays.Add(std::move(draw)); }

// Called during a frame, this lets the rest of that frame run; the quit handlers follow at its
// end.
void Engine::Quit() { _quitting = true; }

void Engine::Dispatch(const WindowEvent& event)
{
    // The stored state changes before the handlers run, so one that asks Focused() or Minimized()
    // gets the new answer.
    if (auto* focus = std::get_if<FocusEvent>(&event))
        _focused = focus->focused, _focus.Raise(focus->focused);
    else if (auto* minimize = std::get_if<MinimizeEvent>(&event)) {
        if (minimize->minimized)
            Log::Info("window minimised");
        else
            Log::Info("window restored");
        _minimized = minimize->minimized, _pause.Raise(minimize->minimized);
        // What was on screen is gone once the window comes back.
        _redraw = _redraw || !_minimized;
    }
    else if (std::holds_alternative<QuitEvent>(event))
        _quitting = true;
    else if (std::holds_alternative<ResizeEvent>(event))
        _redraw = true;
    // These four kinds skip the claims altogether: no claim is asked about them, and the general
    // handlers receive them every time.
    bool always = std::holds_alternative<FocusEvent>(event) || std::holds_alternative<MinimizeEvent>(event) ||
                  std::holds_alternative<QuitEvent>(event) || std::holds_alternative<ResizeEvent>(event);
    if (!always && _claims.AnyTrue(event))
        return;
    _events.Raise(event);
}

bool Engine::Frame(double deltaSeconds)
{
    // Taken out before dispatching, so an event injected by a handler waits for the next frame
    // instead of growing the list being walked. Injected events go ahead of the window's own.
    std::vector<WindowEvent> events = std::move(_injected);
    _injected.clear();
    if (_window) {
        auto polled = _window->PollEvents();
        events.insert(events.end(), std::make_move_iterator(polled.begin()), std::make_move_iterator(polled.end()));
    }
    for (auto& event : events)
        Dispatch(event);
    _phases[int(FramePhase::Input)].Raise(deltaSeconds);

    _scheduler.Step(deltaSeconds);

    // Leftover time carries over: 0.05 s with a step of 0.02 runs two steps and keeps 0.01. The
    // small tolerance lets a step run when rounding leaves the sum a hair short.
    _fixedAccumulator += deltaSeconds;
    while (_fixedAccumulator >= _fixedStep - 1e-9) {
        _fixedAccumulator -= _fixedStep;
        for (Scene* scene : _scenes.Loaded())
            scene->FixedUpdate(_fixedStep);
    }
    _phases[int(FramePhase::Update)].Raise(deltaSeconds);
    for (Scene* scene : _scenes.Loaded())
        scene->Update(deltaSeconds);
    _phases[int(FramePhase::LateUpdate)].Raise(deltaSeconds);
    for (Scene* scene : _scenes.Loaded())
        scene->LateUpdate(deltaSeconds);
    _phases[int(FramePhase::EndOfFrame)].Raise(deltaSeconds);
    _scenes.EndFrame();

    // Frame may be called again after quitting, yet the handlers hear of it once.
    if (_quitting && !_quitRaised) {
        _quitRaised = true;
        _quit.Raise();
    }
    return !_quitting;
}

bool Engine::Draw()
{
    // Cleared before drawing, so a redraw requested while drawing counts for the next call.
    bool changed = std::exchange(_redraw, false);
    // TakeChanged stands left of the `||` so that every scene is asked; the other way round, the
    // first change would short-circuit the rest and leave their flags set for another draw.
    for (Scene* scene : _scenes.Loaded())
        changed = scene->TakeChanged() || changed;
    if (!changed || !_renderer)
        return false;
    auto visible = _scenes.Visible();
    _renderer->Render(visible, _clear);
    _overlays.Raise(*_display);
    _display->Present();
    if (++_framesDrawn == 1)
        Log::Info("first frame drawn");
    return true;
}

void Engine::Run()
{
    double last = _clock.Monotonic();
    double longest = kLongestFrame;
    while (!_quitting) {
        // Read anew on each pass, so a changed frame rate applies from the next frame.
        const double frameTime = 1.0 / _frameRate;
        double now = _clock.Monotonic();
        // A long stall (a debugger, a suspended laptop) counts as one slow frame, not as lost minutes.
        double delta = std::clamp(now - last, 0.0, longest);
        last = now;
        if (!Frame(_clock.Virtual() ? frameTime : delta))
            break;
        if (_clock.Virtual()) {
            if (!_minimized)
                Draw();
            _clock.Sleep(frameTime);
        } else if (_minimized) {
            // Nothing shows and the app is paused: sleep until the system speaks or a waiting task is due.
            double wait = std::min(kMinimizedWake, _scheduler.UntilNextTimedWait());
            // The coming frame may report the whole sleep plus the usual allowance: a wait of 0.5
            // s raises the cap to 0.6, so timed waits don't fall behind while minimised.
            longest = wait + kLongestFrame;
            if (_window)
                _window->WaitForEvents(wait);
            else
                _clock.Sleep(wait);
        } else {
            longest = kLongestFrame;
            Draw();
            // Counted from before Frame, so updating and drawing both come off the sleep: at 60
            // frames a second, 10 ms of work leaves about 6.7 ms.
            double spent = _clock.Monotonic() - now;
            if (spent < frameTime)
                _clock.Sleep(frameTime - spent);
        }
    }
}

} // namespace mibble::engine
