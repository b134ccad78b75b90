/*
 * Runs queue and stack navigators in a small test world and checks what their screens and
 * listeners do. Recording screens write to a journal, Take hands over the entries since the last
 * Take, and Frame is run after a release before its destruction or reuse is checked. The later
 * tests cover pooling, the choice of template, decorators that add bindings, and data binders,
 * which are polled frame by frame.
 */
#include "NavigationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mibble::navigation::testing {
namespace {

using ::testing::ElementsAre;

class QueueNavigatorTest : public ::testing::Test, public NavigationWorld {
protected:
    // The listener writes to the same journal as the screens, so navigator events and screen
    // callbacks form one ordered list. nav is declared before events, so it is already bound when
    // the second initializer uses it.
    QueueNavigatorTest()
        : nav(Queue({Template<Alert>(journal, "first")})),
          events(nav.EventsProvider().AddOnActiveScreenChangeListener([j = journal](const NavigationEvent<QueueScreen>& e) {
              j->push_back(e.screen ? "event shown" : "event none");
          }))
    {
    }
    QueueNavigator& nav;
    engine::Subscription events;
};

TEST_F(QueueNavigatorTest, LaterAlertsWaitHiddenForTheHead)
{
    auto& first = nav.Enqueue<Alert>();
    EXPECT_THAT(Take(), ElementsAre("event shown", "first appear", "first active"));
    auto& second = nav.Enqueue<Alert>();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(second.GetNode().ActiveSelf());
    EXPECT_EQ(nav.Current(), &first);

    nav.Dequeue();
    Frame();
    // Both alerts come from one template, so both log as "first". The opening disappear and
    // inactive belong to the old head, the appear and active to the alert that waited, and the
    // last entry to the old head again.
    EXPECT_THAT(Take(), ElementsAre("first disappear", "first inactive", "event shown", "first appear", "first active",
                                    "first destroyed"));
    EXPECT_TRUE(second.GetNode().ActiveSelf());
    EXPECT_EQ(nav.Current(), &second);
    EXPECT_EQ(nav.QueueSize(), 1u);
    nav.Dequeue();
    EXPECT_THROW(nav.Dequeue(), std::out_of_range);
}

class PoolTest : public ::testing::Test, public NavigationWorld {};

TEST_F(PoolTest, PooledScreensAreHiddenAndHandedOutAgain)
{
    auto& nav = Queue({Template<Alert>(journal, "pooled", Poolable::Yes)});
    auto& first = nav.Enqueue<Alert>();
    auto& second = nav.Enqueue<Alert>();
    EXPECT_NE(&first, &second);
    nav.Dequeue();
    Frame();
    EXPECT_FALSE(first.GetNode().ActiveSelf());
    // The first alert is back in the pool, so this call reuses it instead of making a third. It
    // waits hidden behind the second until the next Dequeue.
    auto& third = nav.Enqueue<Alert>();
    EXPECT_EQ(&third, &first);
    nav.Dequeue();
    EXPECT_EQ(nav.Current(), &first);
    EXPECT_TRUE(first.GetNode().ActiveSelf());
}

TEST_F(PoolTest, PooledScreensRefuseADecorator)
{
    auto& nav = Queue({Template<Alert>(journal, "pooled", Poolable::Yes)});
    auto decorate = [](engine::Container&) {};
    try {
        nav.Enqueue<Alert>(decorate);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Context decorator cannot be applied to poolable screen instance: mibble::navigation::testing::Alert");
    }
    // Puts one alert through the queue so that the pool holds an idle instance. The refusal above
    // came with an empty pool, the one below comes with an instance ready, and their messages
    // differ by the colon after "instance".
    nav.Enqueue<Alert>();
    nav.Dequeue();
    Frame();
    try {
        nav.Enqueue<Alert>(decorate);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Context decorator cannot be applied to poolable screen instance mibble::navigation::testing::Alert");
    }
}

TEST_F(PoolTest, TemplatesAreMatchedInOrderAndByBaseType)
{
    // OtherAlert stands first and also counts as an Alert, so a request for Alert takes it and
    // does not reach the exact match behind it.
    auto& nav = Queue({Template<OtherAlert>(journal, "derived"), Template<Alert>(journal, "base")});
    EXPECT_EQ(nav.Enqueue<Alert>().Name(), "derived");
    try {
        Stack({Template<PageA>(journal, "A")}).Push<PageB>();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cannot found screen of type: mibble::navigation::testing::PageB");
    }
    EXPECT_EQ(area.ChildCount(), 1u);
}

TEST_F(PoolTest, ADecoratorBindsBeforeTheScreenIsMade)
{
    auto& nav = Stack({MakeScreenTemplate<Greeting>("Greeting", Poolable::No, [](engine::Node& parent, engine::Container& c) -> Greeting& {
        return parent.AddChild("Greeting").Add<Greeting>(c);
    })});
    auto& screen = nav.Push<Greeting>([](engine::Container& c) {
        c.BindSingle<std::string>([](engine::Container&) { return new std::string("hello"); }, "greeting");
    });
    EXPECT_EQ(screen.text, "hello");
    // A screen pushed above sees the bindings made for the one below; on an empty stack nothing is bound.
    EXPECT_EQ(nav.Push<Greeting>().text, "hello");
    EXPECT_THROW(nav.ResetTo<Greeting>(), engine::MissingBinding);
}

struct BoundPage : StackScreen {
    int shown = 0;
    int value = 1;
    // The comparator answers whether two values differ: true makes the binder show the value
    // again.
    void Bind(std::function<bool(const int&, const int&)> comparator)
    {
        BindData<int>([this] { return value; }, [this](const int&) { ++shown; }, std::move(comparator));
    }
};

TEST_F(PoolTest, BindersArePolledOnlyWhileActive)
{
    auto& page = Root().AddChild("Page").Add<BoundPage>();
    page.Bind([](const int& a, const int& b) { return a != b; });
    EXPECT_EQ(page.shown, 1);
    page.value = 2;
    Frame();
    EXPECT_EQ(page.shown, 2);
    // A change made while inactive is not lost: the 3 waits until the page is active and a frame
    // has run.
    page.OnBecameInactive({});
    page.value = 3;
    Frame();
    EXPECT_EQ(page.shown, 2);
    page.OnBecameActive({});
    Frame();
    EXPECT_EQ(page.shown, 3);

    // The first showing does not depend on the comparator: shown is 1 after Bind and stays there
    // although value goes from 1 to 5.
    auto& never = Root().AddChild("Never").Add<BoundPage>();
    never.Bind([](const int&, const int&) { return false; });
    never.value = 5;
    Frame(3);
    EXPECT_EQ(never.shown, 1);
}

} // namespace
} // namespace mibble::navigation::testing
