/*
 * Checks how PauseManager combines several reasons to pause into one state and passes it to its
 * registered handlers. A recording handler keeps each value it hears, so the tests can compare the
 * number and order of calls as well as the final state. The last test covers the container
 * binding.
 */
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "services/pause/PauseInstaller.h"
#include "services/pause/PauseManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mibble;
using services::pause::PauseCallType;

namespace {

struct Recorder : services::pause::IPauseHandler {
    std::vector<bool> heard;
    // Optional hook that lets a test act in the middle of a notification. It runs after the value
    // is recorded, and the check in SetPause matters because calling an empty std::function
    // throws.
    std::function<void()> onHear;
    void SetPause(bool isPaused) override
    {
        heard.push_back(isPaused);
        if (onHear)
            onHear();
    }
};

TEST(PauseManager, PausedWhileAnyReasonHoldsAndEveryCallIsHeard)
{
    services::pause::PauseManager pause;
    Recorder first, second;
    pause.Register(first);
    pause.Register(second);
    pause.SetPause(true, PauseCallType::Default);
    pause.SetPause(true, PauseCallType::ByApplicationFocus);
    // Releasing Default leaves the focus reason in place, so the handlers hear true a third time
    // rather than false.
    pause.SetPause(false, PauseCallType::Default);
    EXPECT_TRUE(pause.IsPaused());
    EXPECT_EQ(first.heard, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(second.heard, first.heard);
    pause.SetPause(false, PauseCallType::ByApplicationFocus);
    EXPECT_FALSE(pause.IsPaused());
    EXPECT_EQ(first.heard.back(), false);
}

TEST(PauseManager, AnUnchangedStateIsToldAgainAndLogged)
{
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    services::pause::PauseManager pause;
    Recorder handler;
    pause.Register(handler);
    // Registering twice is kept as two entries: one SetPause call reaches the handler twice but
    // logs a single line.
    pause.Register(handler);
    pause.SetPause(false, PauseCallType::Default);
    // The sink writes to the local lines, so it must be replaced before that vector goes out of
    // scope.
    engine::Log::SetSink(previous);
    EXPECT_EQ(handler.heard, (std::vector<bool>{false, false}));
    EXPECT_EQ(lines, std::vector<std::string>{"Pause status:False"});

    // Removes one of the two entries. The next pause is heard once, taking the count from 2 to 3.
    pause.UnRegister(handler);
    pause.SetPause(true, PauseCallType::ByApplicationPause);
    EXPECT_EQ(handler.heard.size(), 3u);
    pause.UnRegister(handler);
    // Nothing is registered any more, and removing an absent handler has no effect.
    pause.UnRegister(handler);
    pause.SetPause(true, PauseCallType::ByApplicationPause);
    EXPECT_EQ(handler.heard.size(), 3u);
}

TEST(PauseManager, AHandlerThatUnregistersAnotherWhileHearingSpareIt)
{
    services::pause::PauseManager pause;
    Recorder first, second;
    // The first handler removes the second while SetPause is still calling handlers. The second
    // must then not be called, since an owner may destroy its handler right after unregistering
    // it.
    first.onHear = [&] { pause.UnRegister(second); };
    pause.Register(first);
    pause.Register(second);
    pause.SetPause(true, PauseCallType::Default);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_TRUE(second.heard.empty());
}

TEST(PauseManager, IsBoundOnceUnderItsInterface)
{
    engine::Container container;
    services::pause::InstallPauseManager(container);
    // Two separate objects would each hold their own reasons and handlers, so a pause set through
    // one could miss handlers registered with the other.
    EXPECT_EQ(&container.Resolve<services::pause::IPauseManager>(), &container.Resolve<services::pause::PauseManager>());
}

} // namespace
