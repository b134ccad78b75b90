/*
 * Checks who hears an event or a value change, in which order and with which arguments. Listeners
 * are added and cancelled between raises, and one is added in the middle of a raise.
 */
#include "utils/events/Event.h"
#include "utils/observable_values/ObservableValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mibble;
using namespace mibble::utils;

namespace {

TEST(Events, ListenersRunInOrderAndAddsDuringARaiseWait)
{
    InvokableEvent<int> event;
    // Raising an event with no listeners must be harmless.
    event.Invoke(1);
    std::vector<std::string> calls;
    engine::Subscription late;
    auto first = event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Added while 7 is being raised, so it first hears 8. `first` is cancelled before then, or
        // it would add another.
        late = event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    auto twice = [&](int v) { calls.push_back("twice " + std::to_string(v)); };
    // The same function added twice is two subscriptions: cancelling `b` leaves `a` in place.
    auto a = event.AddListener(twice);
    auto b = event.AddListener(twice);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "twice 7", "twice 7"}));

    calls.clear();
    first.Cancel();
    b.Cancel();
    // Listeners added through the base type join the same list, at its end.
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
    // Setting an equal value is not a change and stays silent.
    value.Set("a");
    EXPECT_TRUE(heard.empty());
    value.Set("b");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"b", "a"}}));
    EXPECT_EQ(value.Value(), "b");
}

} // namespace
