/*
 * Checks how coroutine tasks start, wait, finish, fail and die with their owner. A task runs
 * inside Start up to its first wait, and the tests then move time by stepping a scheduler. Results
 * and flags live in the test's locals and reach the coroutines as pointers, so those locals must
 * outlive the scope that owns the tasks.
 */
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Waits.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace mibble::engine;

namespace {

// Counts its live instances, so a test sees a frame's locals die.
struct Probe {
    explicit Probe(int& live) : _live(live) { ++_live; }
    ~Probe() { --_live; }
    int& _live;
};

// The probe is a local of the coroutine frame, so it counts down both when the body finishes and
// when a suspended frame is destroyed.
Task<> Sequence(std::vector<std::string>* log, int* live)
{
    Probe probe(*live);
    log->push_back("start");
    co_await Delay(1.0);
    log->push_back("after delay");
    co_await NextFrame();
    log->push_back("after frame");
}

TEST(Tasks, StartAtOnceAndResumeOnTheFrameClock)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    int live = 0;
    TaskScope scope;
    scope.Start(Sequence(&log, &live));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    scheduler.Step(0.5);
    EXPECT_EQ(log.size(), 1u);
    // The two halves add up to exactly 1.0, which ends the delay. NextFrame then holds the task
    // for one more step, however short.
    scheduler.Step(0.5);
    EXPECT_EQ(log.back(), "after delay");
    scheduler.Step(0.016);
    EXPECT_EQ(log.back(), "after frame");
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// Puts a second coroutine between the waiter and the source, so destroying Collect has to end a
// nested wait too.
Task<int> Answer(CompletionSource<int>* source) { co_return co_await *source; }

Task<> Collect(std::vector<int>* out, CompletionSource<int>* source, int* live)
{
    Probe probe(*live);
    out->push_back(co_await Answer(source));
}

TEST(Tasks, DestroyingTheOwnerMidWaitResumesNothing)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    std::vector<int> answers;
    int live = 0;
    CompletionSource<int> source;
    bool condition = false;
    {
        TaskScope scope;
        scope.Start(Sequence(&log, &live));
        scope.Start(Collect(&answers, &source, &live));
        // The pointers are parameters, not captures: the lambda object dies at the end of this
        // statement, while parameters are kept in the coroutine frame.
        scope.Start([](bool* c, int* l) -> Task<> {
            Probe probe(*l);
            co_await WaitUntil([c] { return *c; });
        }(&condition, &live));
        EXPECT_EQ(live, 3);
        EXPECT_EQ(scope.Count(), 3u);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    // From here each of the three waits gets what it was waiting for: the condition holds, the
    // source has a result, and 2.0 s exceeds the 1.0 s delay. Nothing may run, because the frames
    // are gone.
    condition = true;
    source.SetResult(7);
    scheduler.Step(2.0);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_TRUE(answers.empty());
}

TEST(Tasks, CompletionSourceIsSharedAndResumesInOrder)
{
    Scheduler scheduler;
    CompletionSource<int> source;
    std::vector<int> answers;
    int live = 0;
    TaskScope scope;
    scope.Start(Collect(&answers, &source, &live));
    scope.Start(Collect(&answers, &source, &live));
    // Setting the result resumes both waiters without a scheduler step. A second result is refused
    // and leaves the first in place.
    EXPECT_TRUE(source.SetResult(4));
    EXPECT_FALSE(source.SetResult(5));
    EXPECT_EQ(answers, (std::vector<int>{4, 4}));
}

TEST(Tasks, CancellationEndsAWaitWithAnError)
{
    Scheduler scheduler;
    CancellationSource cancel;
    bool caught = false, resumed = false;
    TaskScope scope;
    scope.Start([](CancellationToken token, bool* c, bool* r) -> Task<> {
        try {
            co_await Delay(10, token);
            *r = true;
        } catch (const OperationCancelled&) {
            *c = true;
        }
    }(cancel.Token(), &caught, &resumed));
    cancel.Cancel();
    // No time is stepped, so it is the cancellation and not the 10 s delay that ends the wait.
    scheduler.RunReady();
    EXPECT_TRUE(caught);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST(Tasks, WhenAllWaitsForEveryTaskAndPassesTheFirstError)
{
    Scheduler scheduler;
    bool done = false;
    TaskScope scope;
    scope.Start([](bool* d) -> Task<> {
        co_await WhenAll(Task<>([]() -> Task<> { co_await Delay(1); }()), Task<>([]() -> Task<> { co_await Delay(2); }()));
        *d = true;
    }(&done));
    // After 1 s the shorter task has ended but the other needs 2 s, so the combined task must
    // still be waiting.
    scheduler.Step(1);
    EXPECT_FALSE(done);
    scheduler.Step(1);
    EXPECT_TRUE(done);

    auto failing = []() -> Task<> {
        co_await Delay(1);
        throw std::runtime_error("broken");
    };
    // Nobody awaits this task, yet it runs; the error stays in it until Result() throws it again.
    auto all = WhenAll(failing());
    scheduler.Step(1);
    ASSERT_TRUE(all.Done());
    EXPECT_THROW(all.Result(), std::runtime_error);
}

} // namespace
