/*
 * Drives the input service through a real engine, one frame at a time, and checks exactly what its
 * listeners hear. The fixture adds one listener each for down, move and up; all three write text
 * lines into one shared list. A test injects raw pointer events, runs a frame and compares that
 * list, which is emptied before every frame. So each expectation covers a single frame, and the
 * tests must keep their frames in order, because pointers stay down from one frame to the next.
 */
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "platform/clock/Clocks.h"
#include "services/input/IInputService.h"
#include "services/input/InputInstaller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace mibble;
using engine::PointerEvent;
using engine::PointerPhase;
using services::input::InputPointer;

namespace {

class InputServiceTest : public testing::Test {
protected:
    InputServiceTest()
    {
        services::input::InstallInputService(container, engine);
        auto& input = container.Resolve<services::input::IInputService>();
        subscriptions.push_back(input.AddPointerDownListener(Record("down")));
        subscriptions.push_back(input.AddPointerMoveListener(Record("move")));
        subscriptions.push_back(input.AddPointerUpListener(Record("up")));
    }
    services::input::PointerListener Record(std::string kind)
    {
        // The kind is captured by value because the listener runs long after Record has returned.
        return [this, kind](const InputPointer& p) {
            seen.push_back(fmt::format("{} {} {},{} d{},{}", kind, p.Id(), p.Position().x, p.Position().y, p.Delta().x, p.Delta().y));
        };
    }
    // One frame with these events; what the listeners heard in it.
    std::vector<std::string> Frame(std::vector<PointerEvent> events = {})
    {
        // Clearing comes before the frame, so lines from an earlier frame can't satisfy this one's
        // expectation.
        seen.clear();
        for (auto& event : events)
            engine.Inject(event);
        engine.Frame(1.0 / 60);
        return seen;
    }

    platform::VirtualClock clock{{}};
    // Members are built in this order: the engine takes the clock, and the installer later takes
    // both engine and container.
    engine::Engine engine{clock, nullptr, nullptr};
    engine::Container container;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> seen;
};

using Lines = std::vector<std::string>;

TEST_F(InputServiceTest, FingersGoOutOncePerFrameInTouchOrderWithTheirOwnIds)
{
    EXPECT_EQ(Frame({{0, PointerPhase::Down, 10, 10}}), Lines{"down 0 10,10 d0,0"});
    // Both moves of finger 0 merge into one line with the last position, and the delta counts from
    // the previous frame: 15,14 less 10,10 is 5,4.
    EXPECT_EQ(Frame({{0, PointerPhase::Move, 12, 10}, {0, PointerPhase::Move, 15, 14}, {1, PointerPhase::Down, 50, 50}}),
              (Lines{"move 0 15,14 d5,4", "down 1 50,50 d0,0"}));
    // A finger held still moves by nothing every frame.
    EXPECT_EQ(Frame(), (Lines{"move 0 15,14 d0,0", "move 1 50,50 d0,0"}));
    // A cancelled finger is reported as an up. An up carries no delta, even though finger 0 went
    // from 15,14 to 16,14.
    EXPECT_EQ(Frame({{0, PointerPhase::Up, 16, 14}, {1, PointerPhase::Cancel, 50, 50}}), (Lines{"up 0 16,14 d0,0", "up 1 50,50 d0,0"}));
    EXPECT_EQ(Frame(), Lines{});
    // A tap within one frame is still a down, then an up.
    EXPECT_EQ(Frame({{3, PointerPhase::Down, 5, 5}, {3, PointerPhase::Up, 5, 5}}), Lines{"down 3 5,5 d0,0"});
    // The up was held back for a frame, so a listener never gets both ends of a tap at once.
    EXPECT_EQ(Frame(), Lines{"up 3 5,5 d0,0"});
}

TEST_F(InputServiceTest, TheMouseIsPointerMinusOneWithoutDoubling)
{
    EXPECT_EQ(Frame({{-1, PointerPhase::Down, 100, 100}}), Lines{"down -1 100,100 d0,0"});
    EXPECT_EQ(Frame(), Lines{"move -1 100,100 d0,0"});
    EXPECT_EQ(Frame({{-1, PointerPhase::Move, 104, 97}}), Lines{"move -1 104,97 d4,-3"});
    EXPECT_EQ(Frame({{-1, PointerPhase::Up, 104, 97}}), Lines{"up -1 104,97 d0,0"});
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(Frame({{-1, PointerPhase::Down, 1, 2}, {-1, PointerPhase::Up, 1, 2}}), Lines{"down -1 1,2 d0,0"});
    EXPECT_EQ(Frame(), Lines{"up -1 1,2 d0,0"});
}

TEST_F(InputServiceTest, ListenersAddedTwiceHearTwiceUntilTheirSubscriptionEnds)
{
    auto& input = container.Resolve<services::input::IInputService>();
    auto again = input.AddPointerDownListener(Record("down"));
    EXPECT_EQ(Frame({{0, PointerPhase::Down, 1, 1}}), (Lines{"down 0 1,1 d0,0", "down 0 1,1 d0,0"}));
    again.Cancel();
    // Finger 0 is still down from the frame before, so it reports a move next to the single
    // remaining down.
    EXPECT_EQ(Frame({{1, PointerPhase::Down, 2, 2}}), (Lines{"move 0 1,1 d0,0", "down 1 2,2 d0,0"}));
    // Destroying the subscriptions is enough to end them; the up that follows reaches nobody.
    subscriptions.clear();
    EXPECT_EQ(Frame({{0, PointerPhase::Up, 1, 1}}), Lines{});
}

} // namespace
