// The counting part in a running engine with no window: a display of a chosen shape, the game camera, the pack's
// pictures, and fakes of touch, sound and storage that a test reads back.
#pragma once
#include "UiFixture.h"
#include "minigame/MiniGameFakes.h"
#include "minigame/SceneWorld.h"
#include "minigame/StageWorld.h"
#include "support/PackPictures.h"

#include "engine/render/Camera.h"
#include "platform/clock/Clocks.h"
#include "games/numbers/counting/CountNumberTemplate.h"
#include "services/audio/IAudioService.h"
#include "services/input/IInputService.h"
#include "ui/screens/ScreenKit.h"

#include <map>

namespace mibble::games::numbers::testing {

// Stores whatever listeners the code under test adds, but a test can raise only presses; move and
// up listeners are accepted and never called.
class Touches final : public services::input::IInputService {
public:
    engine::Subscription AddPointerDownListener(services::input::PointerListener listener) override { return _down.Add(std::move(listener)); }
    engine::Subscription AddPointerMoveListener(services::input::PointerListener listener) override { return _move.Add(std::move(listener)); }
    engine::Subscription AddPointerUpListener(services::input::PointerListener listener) override { return _up.Add(std::move(listener)); }
    void Down(glm::vec2 pixels) { _down.Raise(services::input::InputPointer({pixels, 0}, {0, 0, 0}, 0)); }
    // Looks at press listeners alone. It turns false again once the last of those subscriptions
    // has ended.
    bool Listened() const { return !_down.Empty(); }

private:
    engine::Callbacks<const services::input::InputPointer&> _down, _move, _up;
};

// A free function so that it can run in a member initialiser of CountingWorld, where the camera
// has to exist before the kit that refers to it.
inline engine::Camera& GameCamera(engine::Node& root)
{
    auto& camera = root.AddChild("Camera").Add<engine::Camera>();
    // Half the height of the view in world units, which is why the layout checks use 3.6 and -3.6
    // as its top and bottom edges.
    camera.SetOrthographicSize(3.6f);
    return camera;
}

// Make may be called once per world, as the lookups below go by the path of the part under the
// stage. `pause` and `tweens` come from the base, which is built before any member here.
struct CountingWorld : minigame::testing::SceneWorld {
    // Stacked: every random choice is the lowest, so all the items fall on one spot.
    enum class Scatter { Seeded, Stacked };
    explicit CountingWorld(engine::Size screen = {1280, 720}, Scatter scatter = Scatter::Seeded)
    {
        // The services are bound here, before Make hands the container to the part. Only one of
        // the two sources of chance is bound.
        if (scatter == Scatter::Stacked)
            container.BindInstance<engine::IRandom>(lowest);
        else
            container.BindInstance<engine::IRandom>(random);
        display.size = screen;
        container.BindInstance<services::audio::IAudioService>(audio);
        container.BindInstance<services::pause::IPauseManager>(pause);
        container.BindInstance<services::saving::ISavingService>(saving);
        container.BindInstance<services::input::IInputService>(touches);
        container.BindInstance(tweens);
        stage = &Root().AddChild("Stage");
    }

    // Builds the part and sets it up but does not start it, so a test can look at it before
    // calling Launch.
    CountNumberPart& Make(int number)
    {
        part = &AddCountNumberPart(*stage, container, kit);
        part->Setup(number, nullptr);
        return *part;
    }
    // Found by path at each call and not checked, so it needs Make to have run and the stage to be
    // still alive.
    const CountNumberItemController& Controller() const { return *stage->Find("CountNumberPart/CountNumberItemController")->Get<CountNumberItemController>(); }
    std::vector<CountNumberItem*> Items() const
    {
        std::vector<CountNumberItem*> items;
        Controller().GetNode().GetAllInChildren(items, true);
        return items;
    }
    // Reads the current display size, so taps still land correctly after a test has resized the
    // screen.
    glm::vec2 Pixels(glm::vec3 world) const { return camera->WorldToScreen(world, display.size); }
    // Sends a press at the item's position, not to the item itself: with several in one place, the
    // part decides which one takes it.
    void Tap(const CountNumberItem& item) { touches.Down(Pixels(item.GetNode().WorldPosition())); }
    // Waits frame by frame, up to `seconds`, for the condition.
    bool Until(const std::function<bool()>& condition, double seconds = 20)
    {
        // The condition is tried before each frame, so one that already holds costs no time.
        for (double t = 0; t < seconds; t += kFrame) {
            if (condition())
                return true;
            engine.Frame(kFrame);
        }
        // Tried once more after the last frame. With 0 seconds this is the only try, so a
        // condition that does work still runs once without any frame.
        return condition();
    }

    // The order of these members matters: the kit takes the display, the camera and the pack, so
    // they have to be declared before it. The container comes after the services it refers to and
    // is therefore destroyed before them.
    engine::testing::FakeDisplay display;
    test_support::PackPictures pack{nullptr};
    engine::Camera* camera = &GameCamera(Root());
    ui::ScreenKit kit{display, *camera, pack.pictures, pack.files, nullptr};
    minigame::testing::SilentAudio audio;
    minigame::testing::MemorySaving saving;
    Touches touches;
    // A fixed seed makes the scatter the same in every run.
    platform::SeededRandom random{7};
    minigame::testing::Sequence lowest;
    engine::Container container;
    engine::Node* stage = nullptr;
    CountNumberPart* part = nullptr;
};

} // namespace mibble::games::numbers::testing
