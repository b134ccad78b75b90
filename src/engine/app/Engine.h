// The frame loop: events, waiting tasks, fixed steps, updates, late updates, the end of the frame and drawing.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ports/Window.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace mibble::engine {

class IClock;
class IDisplay;
class Renderer;

enum class FramePhase { Input, Update, LateUpdate, EndOfFrame };

class Engine {
public:
    // `window` and `display` may be null: the app then runs without drawing.
    Engine(IClock& clock, IWindow* window, IDisplay* display);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scheduler& Tasks() { return _scheduler; }
    SceneManager& Scenes() { return _scenes; }
    IClock& Clock() { return _clock; }
    IWindow* Window() { return _window; }
    IDisplay* Display() { return _display; }

    // Work run once a frame in a phase, in the order added, until the subscription dies.
    [[nodiscard]] Subscription OnFrame(FramePhase phase, std::function<void(double)> work);
    // What the system says: focus, minimising (the application pause), quitting, and the events of each frame.
    [[nodiscard]] Subscription OnFocus(std::function<void(bool)> handler);
    [[nodiscard]] Subscription OnPause(std::function<void(bool)> handler);
    [[nodiscard]] Subscription OnQuit(std::function<void()> handler);
    [[nodiscard]] Subscription OnEvent(std::function<void(const WindowEvent&)> handler);
    // Sees each event before the handlers above; one that answers true keeps it from them (a developer panel under
    // the finger). Focus, minimising and quitting are always seen.
    [[nodiscard]] Subscription OnEventClaim(std::function<bool(const WindowEvent&)> claim);
    // Drawn over every scene, just before the frame is shown (developer overlays).
    [[nodiscard]] Subscription OnOverlay(std::function<void(IDisplay&)> draw);
    // What the system said last, for those who start listening late.
    bool Focused() const { return _focused; }
    bool Minimized() const { return _minimized; }

    // Feeds an event as if the system had sent it (the driver's fingers, focus and size).
    void Inject(WindowEvent event) { _injected.push_back(std::move(event)); }

    // Runs one frame of `deltaSeconds`. Returns false once quitting.
    bool Frame(double deltaSeconds);
    // Runs frames on the clock until quitting; a virtual clock runs as fast as it can.
    void Run();
    void Quit();

    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond > 0 ? framesPerSecond : 60; }
    int FrameRate() const { return _frameRate; }

    // Drawing happens only when something changed, or when asked.
    void RequestRedraw() { _redraw = true; }
    bool Draw();

private:
    void Dispatch(const WindowEvent& event);
    template <typename F> struct Handlers {
        std::vector<std::pair<std::shared_ptr<bool>, F>> list;
        Subscription Add(F f);
        template <typename... A> void Raise(A&&... args);
        template <typename... A> bool AnyTrue(A&&... args);
    };

    IClock& _clock;
    IWindow* _window;
    IDisplay* _display;
    Scheduler _scheduler;
    SceneManager _scenes;
    std::unique_ptr<Renderer> _renderer;
    Handlers<std::function<void(double)>> _phases[4];
    Handlers<std::function<void(bool)>> _focus;
    Handlers<std::function<void(bool)>> _pause;
    Handlers<std::function<void()>> _quit;
    Handlers<std::function<void(const WindowEvent&)>> _events;
    Handlers<std::function<bool(const WindowEvent&)>> _claims;
    Handlers<std::function<void(IDisplay&)>> _overlays;
    std::vector<WindowEvent> _injected;
    double _fixedStep = 0.02;
    double _fixedAccumulator = 0;
    int _frameRate = 60;
    Color _clear = Color::Hex(0xFFF8EC);
    bool _quitting = false;
    bool _focused = true;
    bool _minimized = false;
    bool _quitRaised = false;
    bool _redraw = true;
    std::uint64_t _framesDrawn = 0;
};

} // namespace mibble::engine
