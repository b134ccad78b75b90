/*
 * Runs the whole app without a visible window and steers it by text commands, answering each with
 * JSON. The constructor composes the app from a virtual clock, a seeded random source and an
 * offscreen display, then starts it. Execute splits a line into words, Impl::Run injects input or
 * queries the app, and TakeAnswer adds the time, scene, log lines and sounds gathered since the
 * last answer. Time moves through Driver::Wait, which steps engine and clock together and holds
 * game time while background work is under way.
 */
#include "Driver.h"

#include "play/Menu.h"
#include "play/Play.h"
#include "play/Players.h"

#include "app/composition/App.h"
#include "app/options/Memory.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/ports/Files.h"
#include "engine/ports/Http.h"
#include "engine/ports/Images.h"
#include "engine/json/Record.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDump.h"
#include "engine/scene/Scene.h"
#include "platform/clock/Clocks.h"
#include "platform/device/LinuxDevice.h"
#include "platform/display/SdlDisplay.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/http/CurlHttp.h"
#include "platform/notifications/SystemdReminders.h"
#include "platform/notifications/UserManager.h"
#include "platform/permissions/PermissionFile.h"
#include "services/audio/IAudioService.h"
#include "services/audio/SoundSystem.h"
#include "services/pause/PauseManager.h"
#include "content/Game.h"
#include "content/order/IGameContentOrderProvider.h"
#include "engine/di/Container.h"
#include "engine/ports/Notifications.h"
#include "platform/speech/FileSpeech.h"
#include "platform/speech/WordDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace mibble::drive {

using namespace engine;
using Json = nlohmann::json;

namespace {

// The length of one simulated frame in seconds, and the step in which waits are cut up.
constexpr double kFrame = 1.0 / 60.0;

std::chrono::system_clock::time_point ParseNow(const std::string& text)
{
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail())
        throw std::invalid_argument("--now takes a time like 2026-01-31T09:00:00, not '" + text + "'");
    // timegm reads the fields as UTC, so the start time does not depend on the time zone of the
    // machine.
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

std::vector<std::string> Words(const std::string& line)
{
    // Runs of white space count as one separator, and a blank line gives an empty list.
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

float Number(const std::vector<std::string>& words, std::size_t i)
{
    if (i >= words.size())
        throw std::invalid_argument("'" + words[0] + "' needs more arguments");
    std::size_t used = 0;
    float value = std::stof(words[i], &used);
    // stof stops at the first character it cannot use: for "12px" it reads 2 of 4 characters, and
    // the difference is refused here. A word with no leading number makes stof itself throw.
    if (used != words[i].size())
        throw std::invalid_argument("'" + words[i] + "' is not a number");
    return value;
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    // Works on edges because widths cannot be combined directly: {0, 0, 10, 10} and {20, 5, 10,
    // 10} give right 30 and bottom 15, so {0, 0, 30, 15}.
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

// Implements the Finger interface, through which the scripted players act, on top of the driver's
// own input and waiting. It reaches the app through the driver, so methods that touch the app need
// it to be composed first.
class Driver::Impl : public Finger {
public:
    explicit Impl(Driver& driver) : _driver(driver), _players(AllPlayers())
    {
        // The sink captures this object, so it must not stay installed after the object is gone.
        // Error lines go into both lists: the log is emptied with each answer, while the errors
        // pile up for the whole run.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            _log.emplace_back(line);
            if (level == LogLevel::Error)
                _errors.emplace_back(line);
        });
    }
    // Runs before the members are destroyed, so the sink is replaced while the lists it writes to
    // still exist.
    ~Impl() { Log::SetSink(std::move(_previousSink)); }

    Json Run(const std::vector<std::string>& w);
    Json TakeAnswer(bool ok, const std::string& error);

    class engine::Engine& GetEngine() { return _driver._app->Engine(); }
    // The constructor installs an SdlDisplay, which is what makes this cast valid. A null pointer
    // stays null, and callers test for that.
    platform::SdlDisplay* Display() { return static_cast<platform::SdlDisplay*>(_driver._app->Ports().display.get()); }

    class engine::Engine& Engine() override { return GetEngine(); }
    Size Screen() override { return Display() ? Display()->PixelSize() : Size{_driver._app->Options().size}; }
    const VisibleItem* Find(std::string_view name) override { return FindVisible(std::string(name)); }
    glm::vec2 ToScreen(const Node& node, glm::vec3 world) override
    {
        // The nearest enclosing View decides how the node is projected; the scene's camera is used
        // when the node is under none.
        const View* view = node.GetInParent<View>();
        if (!view)
            view = node.GetScene().Root().GetInChildren<Camera>();
        if (!view)
            throw std::runtime_error("'" + node.Name() + "' is in a scene without a camera");
        // The fourth component of 1 makes this a point, so the matrix's translation applies to it.
        glm::vec4 p = view->WorldToPixels(Screen()) * glm::vec4(world, 1.0f);
        return {p.x, p.y};
    }
    void Drag(const std::vector<glm::vec2>& path) override
    {
        // front() and back() below need at least one point.
        if (path.empty())
            return;
        // Each event takes a frame of its own: three points give Down, Move, Move and Up over four
        // frames. A single point amounts to a tap.
        Pointer(0, PointerPhase::Down, path.front().x, path.front().y);
        for (std::size_t i = 1; i < path.size(); ++i)
            Pointer(0, PointerPhase::Move, path[i].x, path[i].y);
        Pointer(0, PointerPhase::Up, path.back().x, path.back().y);
    }
    void Wait(double seconds) override { _driver.Wait(seconds); }
    void Type(const std::string& text) override
    {
        // Injecting hands over the event; the frame that follows lets the app act on it before the
        // next command.
        GetEngine().Inject(TextEvent{text});
        _driver.Wait(kFrame);
    }

    std::vector<VisibleItem> Visible() override
    {
        auto scenes = GetEngine().Scenes().Visible();
        return DumpVisible(scenes, Screen());
    }
    // The topmost drawable of that name; else a screen or stage of that name that shows something, as the
    // rectangle around what it shows.
    const VisibleItem* FindVisible(const std::string& name)
    {
        // The result points into this list, so it is good until the next search replaces the
        // contents.
        _lastVisible = Visible();
        for (auto it = _lastVisible.rbegin(); it != _lastVisible.rend(); ++it)
            if (it->name == name)
                return &*it;
        std::optional<VisibleItem> around;
        // Climbs from each shown item towards the root and stops at the first ancestor with the
        // name, so an item is counted once even if two ancestors share it.
        for (auto& item : _lastVisible)
            for (const Node* n = item.node ? item.node->Parent() : nullptr; n; n = n->Parent())
                if (n->Name() == name) {
                    if (!around)
                        around = VisibleItem{name, {}, item.rect, {}, n};
                    else
                        around->rect = Union(around->rect, item.rect);
                    break;
                }
        if (!around)
            return nullptr;
        // The combined item is stored in the list so that the returned pointer has something
        // lasting to point at. The address is taken after the push, which may move the elements.
        _lastVisible.push_back(*around);
        return &_lastVisible.back();
    }
    void Pointer(int id, PointerPhase phase, float x, float y)
    {
        // The wait after the event gives it a frame of its own, so quick sequences such as Down
        // and Up are not merged into one frame.
        GetEngine().Inject(PointerEvent{id, phase, x, y});
        _driver.Wait(kFrame);
    }
    using Finger::Tap;
    void Tap(float x, float y) override
    {
        Pointer(0, PointerPhase::Down, x, y);
        Pointer(0, PointerPhase::Up, x, y);
    }
    std::string SceneName()
    {
        auto loaded = GetEngine().Scenes().Loaded();
        // Takes the last entry of the loaded list when several scenes are loaded, and gives an
        // empty name before the first one.
        return loaded.empty() ? "" : loaded.back()->Name();
    }
    void Monkey(double seconds);

    Driver& _driver;
    Log::Sink _previousSink;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    std::vector<std::string> _sounds;
    std::vector<VisibleItem> _lastVisible;
    std::map<int, std::pair<float, float>> _fingers;
    PlayerTable _players;
};

Driver::Driver(app::AppOptions options, DriverOptions driverOptions)
{
    if (!driverOptions.configFile.empty()) {
        std::ifstream in(driverOptions.configFile);
        // Parsing without exceptions lets a missing file, broken JSON and a valid document that is
        // not an object, such as [1, 2], end in the same message.
        Json overlay = Json::parse(in, nullptr, false);
        if (!in || overlay.is_discarded() || !overlay.is_object())
            throw std::invalid_argument("--config takes a file with one JSON object: " + driverOptions.configFile.string());
        options.remoteOverlay = overlay.dump();
    }
    // Made before the app so that the log sink already catches what is logged while the app is
    // composed and started. The app pointer is still empty at this point.
    _impl = std::make_unique<Impl>(*this);
    // The environment variable is set before the display is created. Its last argument of 0 keeps
    // a value that is already there, so a caller can choose another video driver.
    app::KeepLargeBlocksApart();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    app::Backends b;
    // The start time and the seed both come from the options, so a run can be repeated by passing
    // the same ones.
    b.clock = std::make_unique<platform::VirtualClock>(ParseNow(driverOptions.now));
    b.random = std::make_unique<platform::SeededRandom>(driverOptions.seed);
    // One object serves as both display and window, hence the shared pointer.
    auto display = std::make_shared<platform::SdlDisplay>("Mibble", options.size, platform::WindowMode::Windowed);
    b.display = display;
    b.window = display;
    b.images = std::make_unique<platform::SdlImageCodec>();
    // A caller may supply its own file system through a factory; the real one is the default.
    b.files = driverOptions.files ? driverOptions.files() : std::make_unique<platform::PosixFileSystem>();
    b.device = std::make_unique<platform::LinuxDevice>(platform::LinuxDevice::Options{"drive", "mibble-device-id", "/", {}});
    // Loaded here because the HTTP client needs a value from the settings before they are moved
    // into the app.
    auto settings = app::Settings::Load(options.settingsFile);
    b.http = std::make_unique<platform::CurlHttp>(settings.Get("caFile"));
    // Sound is mixed on the virtual clock, the same every run; reminders and permissions never leave the data folder.
    b.audio = platform::OpenAlAudio::OpenLoopback(44100);
    b.permissions = std::make_unique<platform::PermissionFile>(*b.files, options.dataDir, [](const std::filesystem::path&) {});
    b.speech = std::make_unique<platform::FileSpeech>(platform::InstalledSpeechModel());
    auto manager = std::make_shared<platform::DetachedUserManager>();
    // The factory copies the data folder because options is moved away below. The raw file pointer
    // stays good after b is moved, since moving a unique_ptr does not move the object it owns, but
    // it depends on the app keeping that object.
    b.reminders = [files = b.files.get(), dataDir = options.dataDir, manager]() -> std::unique_ptr<engine::INotifications> {
        return std::make_unique<platform::SystemdReminders>(*files, *manager, platform::ReminderCommand{std::filesystem::absolute("mibble"), dataDir},
                                                            dataDir / "units");
    };
    // Options, settings and backends are given up here and must not be read afterwards.
    _app = std::make_unique<app::App>(std::move(options), std::move(settings), std::move(b));
    // Subscribed before Start so that sounds played during startup are recorded too. The callback
    // holds a plain pointer to the Impl, so it has to be cancelled before the Impl goes.
    _soundsStarted = _app->Services().Resolve<services::audio::IAudioService>().OnSoundStarted(
        [impl = _impl.get()](const std::string& id) { impl->_sounds.push_back(id); });
    _app->Start();
}

Driver::~Driver()
{
    // The order matters: the subscription ends first, then the app goes while the log sink can
    // still take its last lines, and the Impl that owns the sink goes last.
    _soundsStarted.Cancel();
    _app.reset();
    _impl.reset();
}

void Driver::Quit()
{
    // The event needs a frame to be handled, and this one is run directly, without the wait for
    // background work.
    _app->Engine().Inject(engine::QuitEvent{});
    _app->Engine().Frame(kFrame);
}

const std::vector<std::string>& Driver::Errors() const { return _impl->_errors; }

void Driver::Frame(double seconds)
{
    // Without a timing callback the frame runs with no measuring around it.
    if (!_frameTimed) {
        _app->Engine().Frame(seconds);
        return;
    }
    // The frame thread's own processor time: on a shared machine, time spent waiting for a core is not the update's.
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    _app->Engine().Frame(seconds);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s gives 1 + (0.1 -
    // 0.9) = 0.2.
    _frameTimed(double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9);
}

void Driver::Wait(double seconds)
{
    auto* http = _app->Ports().http.get();
    // The small tolerance keeps a rounding remainder from costing an extra frame. A wait of 0.02 s
    // takes two frames, one of 1/60 s and one of about 0.0033 s; a wait of 0 takes none.
    for (double left = seconds; left > 1e-9; left -= kFrame) {
        // Time stands still while a request is on its way or a picture is decoded on another thread, so they end
        // at the same frame every run.
        auto busy = [&] { return (http && http->InFlight() > 0) || _app->Engine().Tasks().AwayCount() > 0; };
        // Frames of length 0 let the engine pick up finished work without moving game time. After
        // 30000 tries with at least 1 ms of sleep in between, so no less than 30 s, the wait goes
        // on even if the work has not ended.
        for (int spins = 0; busy() && spins < 30000; ++spins) {
            Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The tiny surplus makes a shortened last frame end just past the requested time rather
        // than just short of it through rounding.
        Frame(std::min(kFrame, left + 1e-9));
        _app->Ports().clock->Sleep(std::min(kFrame, left));
    }
}

Json Driver::Execute(const std::string& line)
{
    // A blank line counts as a success and still hands over what was gathered since the last
    // answer.
    auto words = Words(line);
    if (words.empty())
        return _impl->TakeAnswer(true, "");
    try {
        // The command runs before the answer is taken, so the log lines and sounds it caused are
        // part of its own answer.
        Json answer = _impl->Run(words);
        Json out = _impl->TakeAnswer(true, "");
        for (auto& [k, v] : answer.items())
            out[k] = v;
        return out;
    } catch (const std::exception& e) {
        // A failed command is counted and reported as an answer instead of leaving this method as
        // an exception, so the session can go on. Its log lines are kept with it.
        ++_failures;
        return _impl->TakeAnswer(false, e.what());
    }
}

Json Driver::Impl::TakeAnswer(bool ok, const std::string& error)
{
    Json out;
    out["ok"] = ok;
    // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    out["time"] = std::round(GetEngine().Tasks().Now() * 1000.0) / 1000.0;
    out["scene"] = SceneName();
    // Swapping in an empty list hands each line out once, so the next answer starts from nothing.
    out["log"] = std::exchange(_log, {});
    out["sounds"] = std::exchange(_sounds, {});
    if (!ok)
        out["error"] = error;
    return out;
}

Json Driver::Impl::Run(const std::vector<std::string>& w)
{
    // Execute has already turned away blank lines, so there is a first word.
    const std::string& command = w[0];
    Json extra = Json::object();
    if (command == "wait") {
        _driver.Wait(Number(w, 1));
    } else if (command == "until") {
        double limit = w.size() > 2 ? Number(w, 2) : 60.0;
        if (w.size() < 2)
            throw std::invalid_argument("until needs a scene or node name");
        // The condition is checked before the first wait, so a name that is already there costs no
        // time. The limit counts simulated seconds, not real ones.
        double waited = 0;
        while (SceneName() != w[1] && !FindVisible(w[1])) {
            if (waited >= limit)
                throw std::runtime_error("'" + w[1] + "' did not appear within " + std::to_string(int(limit)) + " s");
            _driver.Wait(kFrame);
            waited += kFrame;
        }
    } else if (command == "tap") {
        // The number of words picks the form: two coordinates or one name. A name containing a
        // space cannot be given, as the line is split at white space.
        if (w.size() == 3) {
            Tap(Number(w, 1), Number(w, 2));
        } else if (w.size() == 2) {
            const VisibleItem* item = FindVisible(w[1]);
            if (!item)
                throw std::runtime_error("nothing visible is named '" + w[1] + "'");
            // Aims at the middle of the rectangle; a left edge of 10 and a width of 5 give x =
            // 12.5.
            Tap(item->rect.x + item->rect.width / 2.0f, item->rect.y + item->rect.height / 2.0f);
        } else {
            throw std::invalid_argument("tap takes NAME or X Y");
        }
    } else if (command == "down" || command == "move") {
        // The numbers are read before the event is injected, so a missing or malformed one leaves
        // the finger untouched. The first number is the finger's id, which lets a script hold
        // several at once.
        Pointer(int(Number(w, 1)), command == "down" ? PointerPhase::Down : PointerPhase::Move, Number(w, 2), Number(w, 3));
    } else if (command == "up") {
        // The command gives no position, so the event carries 0, 0.
        Pointer(int(Number(w, 1)), PointerPhase::Up, 0, 0);
    } else if (command == "type") {
        std::string text;
        // The words are joined again with single spaces, so longer gaps in the command line are
        // not preserved.
        for (std::size_t i = 1; i < w.size(); ++i)
            text += (i > 1 ? " " : "") + w[i];
        Type(text);
    } else if (command == "focus") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            throw std::invalid_argument("focus takes on or off");
        GetEngine().Inject(FocusEvent{w[1] == "on"});
        _driver.Wait(kFrame);
    } else if (command == "say") {
        if (w.size() != 2)
            throw std::invalid_argument("say takes a sound file");
        // The driver composes with the file-fed microphone, so this cast cannot miss.
        static_cast<platform::FileSpeech&>(*_driver._app->Ports().speech).Say(w[1]);
        _driver.Wait(kFrame);
    } else if (command == "resize") {
        if (w.size() != 2)
            throw std::invalid_argument("resize takes WxH");
        // Borrows the option parser to read the WxH text; just the size is taken from the result.
        app::AppOptions sized;
        app::ResolveAppOptions(sized, w[1], "/");
        if (Display())
            Display()->Resize(sized.size);
        // The display changes its pixels and the event tells the engine, so both work with the
        // same size.
        GetEngine().Inject(ResizeEvent{sized.size});
        _driver.Wait(kFrame);
    } else if (command == "tree") {
        Json nodes = Json::array();
        // Lists what is shown at this moment, each rectangle as x, y, width and height in pixels.
        for (auto& item : Visible())
            nodes.push_back({{"name", item.name}, {"rect", {item.rect.x, item.rect.y, item.rect.width, item.rect.height}}, {"text", item.text}});
        extra["nodes"] = nodes;
    } else if (command == "shot") {
        if (w.size() != 2)
            throw std::invalid_argument("shot takes FILE");
        if (!Display())
            throw std::runtime_error("nothing is drawn in this run");
        // Draws now, so the pixels read back show the present state rather than the last frame
        // that happened to be drawn.
        GetEngine().RequestRedraw();
        GetEngine().Draw();
        auto png = _driver._app->Ports().images->EncodePng(Display()->ReadPixels());
        _driver._app->Ports().files->WriteAtomic(w[1], png);
    } else if (command == "levels") {
        auto& order = _driver._app->Services().Resolve<content::IGameContentOrderProvider>();
        // Maps each game's name to its level ids, leaving out Recommended.
        Json levels = Json::object();
        for (auto [game, name] : MibbleEnumEntries(content::Game{}))
            if (game != content::Game::Recommended)
                levels[std::string(name)] = order.GetLevelsId(game);
        extra["levels"] = levels;
    } else if (command == "census") {
        // What stays held between scenes, so a run can show that leaving a game gives it all back.
        auto& container = _driver._app->Services();
        // The handler count is read from the concrete class. If another implementation were
        // registered, the reference cast would throw and the command would answer with a failure.
        auto& pause = dynamic_cast<services::pause::PauseManager&>(container.Resolve<services::pause::IPauseManager>());
        extra["census"] = {{"tasks", GetEngine().Tasks().WaitingCount()},
                           {"sources", container.Resolve<services::audio::SoundSystem>().Pool().InUse()},
                           {"pauseHandlers", pause.HandlerCount()}};
    } else if (command == "monkey") {
        Monkey(Number(w, 1));
    } else if (command == "play") {
        // `play N` or `play until NAME`
        PlayGoal goal = w.size() == 3 && w[1] == "until" ? PlayGoal{std::numeric_limits<int>::max(), w[2]} : PlayGoal{int(Number(w, 1))};
        // `play 3` gives a goal with a count of 3; `play until NAME` pairs the name with the
        // largest int, so the count does not get in the way. The player table belongs to the Impl
        // and is shared by successive play commands.
        Play(*this, _driver._app->Services().Resolve<SignalBus>(), _players, goal);
    } else if (command == "open") {
        if (w.size() != 3)
            throw std::invalid_argument("open takes GAME LEVEL");
        auto game = engine::json::EnumFromName<content::Game>(w[1]);
        // The name lookup gives an empty result for an unknown game, which must be caught before
        // the value is used below.
        if (!game)
            throw std::invalid_argument("'" + w[1] + "' is not a game");
        OpenLevel(*this, _driver._app->Services().Resolve<content::IGameContentOrderProvider>(), *game, w[2]);
    } else if (command == "home") {
        ReturnHome(*this);
    } else {
        throw std::invalid_argument("unknown command '" + command + "'");
    }
    return extra;
}

void Driver::Impl::Monkey(double seconds)
{
    // This is the app's own random source, the seeded one, so gestures and the app draw from the
    // same sequence and a given seed repeats both.
    auto& random = *_driver._app->Ports().random;
    Size screen = Screen();
    auto x = [&] { return random.Range(0.0f, float(screen.width)); };
    auto y = [&] { return random.Range(0.0f, float(screen.height)); };
    // Measured on the engine's clock and checked between gestures, so the last gesture and its
    // pause may run past the end.
    double end = GetEngine().Tasks().Now() + seconds;
    while (GetEngine().Tasks().Now() < end) {
        // The upper bound is left out, as the index in the case for shown items also relies on.
        // Taps own two of the eight numbers, and 7 falls to the default.
        switch (random.Range(0, 8)) {
        case 0:
        case 1:
            Tap(x(), y());
            break;
        case 2: { // a drag
            float px = x(), py = y(), tx = x(), ty = y();
            // Twelve even moves follow the press, the last of them exactly on the target: from 0
            // to 120 the finger advances by 10 a frame.
            Pointer(1, PointerPhase::Down, px, py);
            for (int i = 1; i <= 12; ++i)
                Pointer(1, PointerPhase::Move, px + (tx - px) * i / 12, py + (ty - py) * i / 12);
            Pointer(1, PointerPhase::Up, tx, ty);
            break;
        }
        case 3: { // a hold
            float px = x(), py = y();
            Pointer(2, PointerPhase::Down, px, py);
            // The finger stays down for a random time while frames keep running, and is lifted
            // where it was put.
            _driver.Wait(random.Range(0.3f, 1.5f));
            Pointer(2, PointerPhase::Up, px, py);
            break;
        }
        case 4: { // a palm: five fingers at once, all of them on the screen
            // The rightmost finger is 4 * 30 = 120 pixels from the first and the lowest 20, so 121
            // and 21 are held back. On a screen 800 wide the first lands at 679 at most and the
            // last at 799. The inner max avoids a negative range on tiny screens.
            float px = random.Range(0.0f, std::max(0.0f, float(screen.width) - 121)),
                  py = random.Range(0.0f, std::max(0.0f, float(screen.height) - 21));
            // Injected without a wait between them, so the five fingers land in the same frame,
            // which Pointer would not allow. Odd fingers sit 20 pixels lower.
            for (int f = 0; f < 5; ++f)
                GetEngine().Inject(PointerEvent{10 + f, PointerPhase::Down, px + f * 30.0f, py + (f % 2) * 20.0f});
            _driver.Wait(0.2);
            for (int f = 0; f < 5; ++f)
                GetEngine().Inject(PointerEvent{10 + f, PointerPhase::Up, px + f * 30.0f, py + (f % 2) * 20.0f});
            _driver.Wait(kFrame);
            break;
        }
        case 5: { // a double tap
            float px = x(), py = y();
            Tap(px, py);
            Tap(px, py);
            break;
        }
        case 6: { // something shown, as a child aims at what catches the eye: small buttons get found too
            auto shown = Visible();
            // With nothing shown there is no index to draw; the pause after the switch still moves
            // time on.
            if (shown.empty())
                break;
            // The finger lands on what shows of it: a list may carry part of it beyond the screen's edge.
            const PixelRect& r = shown[std::size_t(random.Range(0, int(shown.size())))].rect;
            // Clips the rectangle to the screen: a left edge of -50 and a width of 120 leave 0 to
            // 70, so the tap goes to 35.
            int left = std::max(r.x, 0), right = std::min(r.x + r.width, screen.width);
            int top = std::max(r.y, 0), bottom = std::min(r.y + r.height, screen.height);
            // An item lying wholly outside leaves an empty range and gets no tap.
            if (left < right && top < bottom)
                Tap((left + right) / 2.0f, (top + bottom) / 2.0f);
            break;
        }
        default: // the window loses and regains focus
            GetEngine().Inject(FocusEvent{false});
            _driver.Wait(random.Range(0.1f, 2.0f));
            // Focus is given back within the same step, so the gestures that follow reach an app
            // that has it.
            GetEngine().Inject(FocusEvent{true});
            _driver.Wait(kFrame);
            break;
        }
        // Besides spacing the gestures, this moves time forward after a turn that injected
        // nothing, so the loop still comes to its end.
        _driver.Wait(random.Range(0.05f, 0.6f));
    }
}

} // namespace mibble::drive
