#include "engine/tasks/CompletionSource.h"
#include "utils/commands/Command.h"
#include "utils/events/Event.h"
#include "utils/observable_values/ObservableValue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace mibble;
using namespace mibble::utils;

namespace {

TEST(Events, ListenersRunInOrderAndAddsDuringARaiseWait)
{
    InvokableEvent<int> event;
    event.Invoke(1);
    std::vector<std::string> calls;
    engine::Subscription late;
    auto first = event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        late = event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    auto twice = [&](int v) { calls.push_back("twice " + std::to_string(v)); };
    auto a = event.AddListener(twice);
    auto b = event.AddListener(twice);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "twice 7", "twice 7"}));

    calls.clear();
    first.Cancel();
    b.Cancel();
    Event<int>& outside = event;
    auto c = outside.AddListener([&](int v) { calls.push_back("outside " + std::to_string(v)); });
    event.Invoke(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice 8", "late 8", "outside 8"}));
}

TEST(ObservableValues, OnlyARealChangeIsHeardWithNewThenOld)
{
    ObservableValue<std::string> value("a");
    std::vector<std::pair<std::string, std::string>> heard;
    auto subscription = value.AddOnChangeListener([&](const std::string& n, const std::string& o) { heard.emplace_back(n, o); });
    value.Set("a");
    EXPECT_TRUE(heard.empty());
    value.Set("b");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"b", "a"}}));
    EXPECT_EQ(value.Value(), "b");
}

// Starts when executed and ends when the test says so.
struct Gate : Command {
    Gate(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    engine::Task<> Execute() override
    {
        log.push_back(name + " start");
        co_await done;
        log.push_back(name + " end");
    }
    std::vector<std::string>& log;
    std::string name;
    engine::CompletionSource<> done;
};

struct Commands : ::testing::Test {
    std::shared_ptr<Gate> Make(const std::string& name) { return std::make_shared<Gate>(log, name); }
    std::vector<std::string> log;
};

TEST_F(Commands, BatchStartsAllAtOnce)
{
    auto a = Make("a"), b = Make("b"), c = Make("c");
    CommandsBatch batch;
    batch.Add(a).Add(b).Add(c);
    auto run = batch.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "c start"}));
    c->done.SetResult();
    a->done.SetResult();
    EXPECT_FALSE(run.Done());
    b->done.SetResult();
    EXPECT_TRUE(run.Done());
    EXPECT_FALSE(run.Failed());
}

TEST_F(Commands, SequenceWaitsForEachAndStopsAtAFailure)
{
    auto a = Make("a"), b = Make("b"), c = Make("c");
    CommandsSequence sequence;
    sequence.Add(a).Add(b).Add(c);
    auto run = sequence.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"a start"}));
    a->done.SetResult();
    EXPECT_EQ(log.back(), "b start");
    b->done.SetError(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_TRUE(run.Failed());
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a end", "b start"}));
}

TEST_F(Commands, EmptyGroupsCompleteAtOnce)
{
    EXPECT_TRUE(CommandsBatch().Execute().Done());
    EXPECT_TRUE(CommandsSequence().Execute().Done());
}

} // namespace
