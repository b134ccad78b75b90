// The tracing part in a running engine: the real pack's strokes and pictures, a camera like a game scene's, a
// finger that moves along a glyph's strokes in world units, and sounds that only write down what they were asked.
#pragma once
#include "../../engine/UiFixture.h"
#include "support/PackPictures.h"

#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"
#include "games/tracing/part/DrawLetterPartTemplate.h"
#include "platform/audio/NullAudio.h"
#include "platform/clock/Clocks.h"
#include "services/input/IInputService.h"

#include <fstream>
#include <map>
#include <random>

namespace mibble::games::tracing::testing {

// An input service without a device: a test raises events by hand, and the part hears them through
// the same interface as in the game.
class Fingers final : public services::input::IInputService {
public:
    engine::Subscription AddPointerDownListener(services::input::PointerListener l) override { return Add(down, std::move(l)); }
    engine::Subscription AddPointerMoveListener(services::input::PointerListener l) override { return Add(move, std::move(l)); }
    engine::Subscription AddPointerUpListener(services::input::PointerListener l) override { return Add(up, std::move(l)); }

    using Listeners = std::vector<std::pair<std::shared_ptr<bool>, services::input::PointerListener>>;
    void Raise(Listeners& list, glm::vec2 at, int id = 0)
    {
        // Walks a copy, because a listener may add another while it is called, and growing the
        // list would break the loop. The flag is shared and not copied, so a listener whose
        // subscription ends during the raise is passed over.
        for (auto& [alive, listener] : Listeners(list))
            if (*alive)
                listener(services::input::InputPointer({at, 0}, {0, 0, 0}, id));
    }
    // Entries stay in the lists after their subscription ends, so the flags are counted and not
    // the entries.
    int Listening() const
    {
        int n = 0;
        for (const auto* list : {&down, &move, &up})
            for (const auto& entry : *list)
                n += *entry.first ? 1 : 0;
        return n;
    }
    // Open to the tests, which name the list to raise into, as in Raise(down, at).
    Listeners down, move, up;

private:
    static engine::Subscription Add(Listeners& list, services::input::PointerListener listener)
    {
        // The list and the subscription share this flag, which is how the list learns that its
        // listener is no longer wanted.
        auto alive = std::make_shared<bool>(true);
        list.emplace_back(alive, std::move(listener));
        return engine::Subscription(alive);
    }
};

// Owns every source it hands out until it is given back, so tests can check what was played, how
// much is still held and how often something was returned.
class NotedAudio final : public services::audio::IAudioService {
public:
    services::audio::SourceHandle GetSource(const std::string& id) override
    {
        auto source = std::make_unique<engine::SoundSource>(_audio.CreateVoice(engine::MixerGroup::Effects), engine::MixerGroup::Effects);
        source->SetName(id);
        services::audio::SourceHandle handle(*source);
        // Sources are held by pointer, so the one behind a handle stays at its address when the
        // vector grows.
        _sources.push_back(std::move(source));
        return handle;
    }
    void ReleaseSource(services::audio::SourceHandle source) override
    {
        // An empty handle is neither counted nor looked for, so released counts real sources only.
        if (!source)
            return;
        ++released;
        std::erase_if(_sources, [&](const auto& s) { return s.get() == source.Get(); });
    }
    // Notes the name and finishes at once; the time a sound takes is stood in for by
    // WaitForAudioFinish.
    engine::Task<> PlayAudio(services::audio::SourceHandle source, services::audio::AdditionalCondition) override
    {
        if (source)
            played.push_back(source->Name());
        co_return;
    }
    void PauseAudio(services::audio::SourceHandle) override { ++pauses; }
    void UnpauseAudio(services::audio::SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(services::audio::SourceHandle, services::audio::AdditionalCondition) override
    {
        // Every sound lasts a tenth of a second of engine time, so the part really suspends here
        // and needs frames to go on.
        co_await engine::Delay(0.1);
    }
    bool CheckForAudioFinish(services::audio::SourceHandle, services::audio::IgnorePause, services::audio::AdditionalCondition) override { return true; }
    void SetMusicLevel(float) override {}
    void SetSFXLevel(float) override {}
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }

    std::size_t Holding() const { return _sources.size(); }
    // Counts plays and not sources, so a source fetched but not played gives 0, and one played
    // twice gives 2.
    int Heard(const std::string& id) const { return int(std::ranges::count(played, id)); }

    std::vector<std::string> played;
    int released = 0, pauses = 0;

private:
    // Declared before the sources and so destroyed after them, since their voices were made by it.
    platform::NullAudio _audio;
    std::vector<std::unique_ptr<engine::SoundSource>> _sources;
};

// Reads the whole file, named after the glyph, from the folder fixed at build time. A file that
// cannot be opened yields an empty text for Parse.
inline engine::json::Value PackStrokes(const std::string& glyph)
{
    std::ifstream file(std::string(MIBBLE_TEST_PACK) + "/strokes/" + glyph + ".json");
    return engine::json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

// A to Z and then 1 to 10, 36 in all. The names serve as file names for PackStrokes and as parts
// of test names.
inline std::vector<std::string> AllGlyphs()
{
    std::vector<std::string> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c)
        glyphs.emplace_back(1, c);
    for (int n = 1; n <= 10; ++n)
        glyphs.push_back(std::to_string(n));
    return glyphs;
}

// Ties the part, its input and its sounds to one engine. A test calls Start, then for each stroke
// touches it, waits with Done for the praise and with WaitForTouches for the next stroke.
class TracingWorld : public engine::testing::UiWorld {
public:
    explicit TracingWorld(bool isTablet = false)
        : tablet(isTablet)
    {
        auto& scene = *engine.Scenes().Find("ui");
        camera = &scene.Root().AddChild("Camera").Add<engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        // The tweens get their time from the engine's frames, so a test that runs no frames sees
        // no animation.
        tick = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        ui::ScreenKit kit{display, *camera, pack.pictures, pack.files, face};
        part = &BuildDrawLetterPart(scene.Root(), kit, tweens, random, isTablet);
    }

    void Start(const std::string& glyph, bool firstLaunch = false)
    {
        // Setup has to finish before Launch. On return the part normally takes touches, so a test
        // can press straight away.
        SetUp(*part, {fingers, *camera, audio, nullptr, DrawLetterTemplate::FromJson(PackStrokes(glyph)), nullptr,
                      DrawAudioType::Letters, firstLaunch});
        part->Launch();
        WaitForTouches();
    }
    // The track is painted on another thread; no time passes meanwhile.
    void SetUp(DrawLetterPart& drawn, DrawLetterPartData data)
    {
        auto setup = drawn.Setup(std::move(data));
        while (!setup.Done())
            engine.Frame(0);
        // ASSERT_FALSE leaves the enclosing function without a value, which is why SetUp returns
        // nothing.
        ASSERT_FALSE(setup.Failed());
    }
    // Lets the introduction, a praise or a stroke's dots pass until the part takes touches.
    bool WaitForTouches(int frames = 600)
    {
        // Also stops when the part is complete, since it will then take no more touches.
        for (int i = 0; i < frames && !part->AcceptsTouches() && !part->IsComplete(); ++i)
            Frame();
        // The dots of the stroke have shown.
        Frame(10);
        // Asked anew after the ten extra frames, so the answer holds for the moment of return.
        return part->AcceptsTouches();
    }

    // Lets the praise after stroke `s` pass; false when the stroke is still being traced.
    bool Done(std::size_t s, int frames = 300)
    {
        // Paths are compared by address. The loop ends as soon as the part moves on to another
        // path or has none.
        for (int i = 0; i < frames && part->CurrentPath() == &Stroke(s); ++i)
            Frame();
        return part->CurrentPath() != &Stroke(s);
    }

    DrawLetterGlyph& Glyph() { return *part->Letter(); }
    DrawPath& Stroke(std::size_t i) { return *Glyph().DrawPaths().at(i); }
    // A glyph's 500 units span kGlyphHeight in the world, and a phone scales that by PhoneScale.
    // Along needs this to turn an offset in glyph units into world units.
    float WorldPerUnit() const { return kGlyphHeight / 500 * (tablet ? 1 : DrawLetterPart::PhoneScale); }
    glm::vec2 Screen(glm::vec3 world) const { return camera->WorldToScreen(world, display.size); }
    // A world point of stroke `s`: its point `i`, moved `off` glyph units along the stroke's normal.
    glm::vec3 Along(std::size_t s, std::size_t i, float off = 0)
    {
        auto& stroke = Stroke(s);
        auto n = std::min(i, stroke.PointCount() - 1);
        glm::vec3 p = stroke.Point(n).Position();
        // The direction leads to the next point, or at the last point comes from the one before. A
        // stroke of one point has none, so its normal is zero and off has no effect.
        glm::vec3 d = n + 1 < stroke.PointCount() ? stroke.Point(n + 1).Position() - p
                                                  : p - stroke.Point(n > 0 ? n - 1 : 0).Position();
        // A quarter turn to the left: a stroke running along (1, 0) has the normal (0, 1), so a
        // positive offset lies to the left of the way it runs.
        glm::vec2 normal = glm::length(glm::vec2(d)) > 0 ? glm::normalize(glm::vec2(-d.y, d.x)) : glm::vec2(0);
        return p + glm::vec3(normal * off * WorldPerUnit(), 0);
    }

    // Each helper runs a frame after its event, so the part has reacted before the test looks.
    void Down(glm::vec3 world) { fingers.Raise(fingers.down, Screen(world)), Frame(); }
    void Move(glm::vec3 world) { fingers.Raise(fingers.move, Screen(world)), Frame(); }
    void Up(glm::vec3 world) { fingers.Raise(fingers.up, Screen(world)), Frame(); }
    // The path must hold at least one point. The first is both pressed and moved to, and the
    // finger lifts at the last.
    void Drag(const std::vector<glm::vec3>& path)
    {
        Down(path.front());
        for (auto& p : path)
            Move(p);
        Up(path.back());
    }

    bool tablet;
    test_support::PackPictures pack{&display};
    Fingers fingers;
    NotedAudio audio;
    engine::TweenRunner tweens;
    // A fixed seed makes each run choose the same.
    platform::SeededRandom random{7};
    engine::Camera* camera = nullptr;
    DrawLetterPart* part = nullptr;
    // Declared last and so destroyed first, before the tweens its callback updates.
    engine::Subscription tick;
};

} // namespace mibble::games::tracing::testing
