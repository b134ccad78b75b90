/*
 * Drives a state machine through switches and checks the order of what it does by a shared text
 * log. States append their entry and exit to the log, and the fixture's listener appends a
 * "changed" line, so one comparison of the log covers both the calls and their order. A separate
 * look at the machine's current value shows which registered object it settled on.
 */
#include "engine/tasks/Task.h"
#include "utils/states/StateMachineBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mibble;
using namespace mibble::utils;

namespace {

using Log = std::vector<std::string>;

// Holds the log by reference, so the log has to outlive the state. Idle, Busy and VeryBusy inherit
// this behaviour unchanged and exist to give the machine distinct types to look up.
struct LoggedState : StateBase {
    LoggedState(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void OnEntry() override { log.push_back(name + ".entry"); }
    void OnExit() override { log.push_back(name + ".exit"); }
    Log& log;
    std::string name;
};
struct Idle : LoggedState {
    using LoggedState::LoggedState;
};
struct Busy : LoggedState {
    using LoggedState::LoggedState;
};
struct VeryBusy : Busy {
    using Busy::Busy;
};

struct Machine : StateMachineBase<LoggedState> {
    using StateMachineBase::StateMachineBase;
};

struct Fixture : ::testing::Test {
    Fixture()
    {
        // The constructor body runs after the member initializers, so idle and busy already exist
        // here although they are declared last.
        machine.AddState(idle);
        machine.AddState(busy);
        machine.OnStateChanged([this](LoggedState& s) { log.push_back("changed " + s.name); });
    }
    Log log;
    engine::Container container;
    Machine machine{container};
    std::shared_ptr<Idle> idle = std::make_shared<Idle>(log, "idle");
    std::shared_ptr<Busy> busy = std::make_shared<Busy>(log, "busy");
};

using StateMachine = Fixture;

TEST_F(StateMachine, SwitchExitsThenEntersThenNotifies)
{
    machine.SetInitialState<Idle>();
    machine.SetState<Busy>();
    // Setting the initial state also runs its entry and notifies, but has no exit before it.
    EXPECT_EQ(log, (Log{"idle.entry", "changed idle", "idle.exit", "busy.entry", "changed busy"}));
    EXPECT_EQ(machine.CurrentState().Value(), busy.get());
}

TEST_F(StateMachine, SwitchToCurrentStateReentersButObserversHearNothing)
{
    machine.SetInitialState<Idle>();
    int heard = 0;
    // This listens to the current value itself, unlike the fixture's OnStateChanged callback.
    // Re-entering Idle leaves the same pointer in place: the callback fires again, this count
    // stays 0.
    auto subscription = machine.CurrentState().AddOnChangeListener([&](LoggedState*, LoggedState*) { ++heard; });
    log.clear();
    machine.SetState<Idle>();
    EXPECT_EQ(log, (Log{"idle.exit", "idle.entry", "changed idle"}));
    EXPECT_EQ(heard, 0);
    machine.SetState<Busy>();
    EXPECT_EQ(heard, 1);
}

TEST_F(StateMachine, MatchesExactTypeAndFirstRegistered)
{
    auto second = std::make_shared<Idle>(log, "second idle");
    machine.AddState(second);
    machine.SetInitialState<Idle>();
    EXPECT_EQ(machine.CurrentState().Value(), idle.get());

    // VeryBusy derives from Busy, yet asking for Busy must not find it.
    auto derived = std::make_shared<VeryBusy>(log, "very busy");
    Machine other(container);
    other.AddState(derived);
    EXPECT_THROW(other.SetInitialState<Busy>(), std::invalid_argument);
    other.SetInitialState<VeryBusy>();
    EXPECT_EQ(other.CurrentState().Value(), derived.get());
}

TEST_F(StateMachine, FailuresChangeNothingAndSayWhy)
{
    machine.SetInitialState<Idle>();
    // Clearing after the initial switch lets the empty log at the end prove that neither failure
    // ran an entry, an exit or a notification.
    log.clear();
    try {
        machine.SetState<VeryBusy>();
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Состояние 'VeryBusy' не найдено.");
    }
    try {
        machine.AddState(busy);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "State 'Busy' уже добавлено.");
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine.CurrentState().Value(), idle.get());
}

TEST_F(StateMachine, WithoutCurrentStateSetStateSkipsExitAndDisposeDoesNothing)
{
    // No state has been set yet, so there is nothing to exit and the log stays empty.
    machine.LateDispose();
    machine.SetState<Busy>();
    EXPECT_EQ(log, (Log{"busy.entry", "changed busy"}));
    machine.Dispose();
    EXPECT_EQ(log.back(), "busy.exit");
}

struct Bouncing : LoggedState {
    using LoggedState::LoggedState;
    void OnEntry() override
    {
        LoggedState::OnEntry();
        // Switches again while the outer switch is still inside its entry call and has not yet
        // notified.
        machine->SetState<Idle>();
    }
    Machine* machine = nullptr;
};

TEST_F(StateMachine, SwitchFromInsideEntryCompletesFirst)
{
    auto bouncing = std::make_shared<Bouncing>(log, "bouncing");
    bouncing->machine = &machine;
    machine.AddState(bouncing);
    machine.SetInitialState<Bouncing>();
    // The nested switch exits bouncing, enters idle and notifies before the outer call resumes.
    // The outer notification therefore comes last and names bouncing, although idle is current by
    // then.
    EXPECT_EQ(log, (Log{"bouncing.entry", "bouncing.exit", "idle.entry", "changed idle", "changed bouncing"}));
    EXPECT_EQ(machine.CurrentState().Value(), idle.get());
}

} // namespace
