/*
 * Checks a stack navigator mainly by the order of its log. The recording pages and the navigator's
 * listener write to one journal, Take collects what came since the last call, and Frame is run
 * before a released screen is expected to be destroyed. The tests go from plain pushes and pops to
 * replacing, resetting, container parents, slow leaving screens and close requests, each with a
 * new fixture.
 */
#include "NavigationFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mibble::navigation::testing {
namespace {

using ::testing::ElementsAre;

class StackNavigatorTest : public ::testing::Test, public NavigationWorld {
protected:
    StackNavigatorTest()
        : nav(Stack({Template<PageA>(journal, "A"), Template<PageB>(journal, "B"), Template<PageC>(journal, "C")})),
          events(nav.EventsProvider().AddOnActiveScreenChangeListener([j = journal](const NavigationEvent<StackScreen>& e) {
              // The cast gives null both for an empty stack and for a screen that does not record,
              // so either logs as "event none".
              auto* page = dynamic_cast<Recording<StackScreen>*>(e.screen);
              j->push_back("event " + (page ? page->Name() : std::string("none")));
          }))
    {
    }
    StackNavigator& nav;
    engine::Subscription events;
};

TEST_F(StackNavigatorTest, PushesInLifecycleOrder)
{
    nav.Push<PageA>();
    EXPECT_THAT(Take(), ElementsAre("event A", "A appear", "A active"));
    auto& b = nav.Push<PageB>();
    // The lower screen goes inactive only after the new one has appeared, and the new one turns
    // active last, so the two are not active together.
    EXPECT_THAT(Take(), ElementsAre("event B", "B appear", "A inactive", "B active"));
    EXPECT_EQ(nav.Current(), &b);
    EXPECT_EQ(nav.StackSize(), 2u);
    EXPECT_EQ(b.Navigator(), &nav);
    EXPECT_EQ(b.GetNode().SiblingIndex(), 1u);
}

TEST_F(StackNavigatorTest, PopActivatesTheLowerScreenAfterTheRelease)
{
    nav.Push<PageA>();
    nav.Push<PageB>();
    Take();
    nav.Pop();
    Frame();
    // The event names the screen that will be on top, before B has left; A turns active only once
    // B is inactive.
    EXPECT_THAT(Take(), ElementsAre("event A", "B disappear", "B inactive", "A active", "B destroyed"));
    nav.Pop();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("event none", "A disappear", "A inactive", "A destroyed"));
    EXPECT_EQ(nav.Current(), nullptr);
}

TEST_F(StackNavigatorTest, EmptyStackFailsBeforeAnyEvent)
{
    EXPECT_THROW(nav.Pop(), std::out_of_range);
    EXPECT_THROW(nav.ReplaceWith<PageA>(), std::out_of_range);
    EXPECT_TRUE(Take().empty());
}

TEST_F(StackNavigatorTest, ReplaceWithLeavesTheLowerScreenAlone)
{
    auto& a = nav.Push<PageA>();
    nav.Push<PageB>();
    Take();
    auto& c = nav.ReplaceWith<PageC>();
    Frame();
    // A was already inactive under B and stays so, hence no entry for it.
    EXPECT_THAT(Take(), ElementsAre("B disappear", "B inactive", "event C", "C appear", "C active", "B destroyed"));
    EXPECT_EQ(nav.StackSize(), 2u);
    EXPECT_EQ(c.Context()->Parent(), a.Context());
}

TEST_F(StackNavigatorTest, ResetToReleasesTopFirstWithoutDisappearing)
{
    nav.Push<PageA>();
    nav.Push<PageB>();
    nav.Push<PageC>();
    Take();
    nav.ResetTo<PageA>();
    Frame();
    // Two pages log as "A" here: "A inactive" and "A destroyed" belong to the old one, the event,
    // appear and active between them to the new one.
    EXPECT_THAT(Take(), ElementsAre("C inactive", "B inactive", "A inactive", "event A", "A appear", "A active", "C destroyed",
                                    "B destroyed", "A destroyed"));
    EXPECT_EQ(nav.StackSize(), 1u);
}

TEST_F(StackNavigatorTest, EachScreenGetsAChildOfTheScreenBelow)
{
    auto& a = nav.Push<PageA>();
    auto& b = nav.Push<PageB>();
    // The bottom screen's parent is the navigator's own container, a child of the scene's.
    EXPECT_EQ(a.Context()->Parent()->Parent(), &container);
    EXPECT_EQ(b.Context()->Parent(), a.Context());
    EXPECT_EQ(container.TryResolve<StackNavigator>(kSystemStackNavigator), &nav);
}

TEST_F(StackNavigatorTest, ANewScreenDrawsAboveOneStillLeaving)
{
    auto& slowNav = InstallStackNavigator(container, "Slow", Root().AddChild("Slow"),
                                          {Template<PageA>(journal, "A"), MakeScreenTemplate<SlowPage>("Slow", Poolable::No, [](engine::Node& parent, engine::Container&) -> SlowPage& {
                                               return parent.AddChild("Slow").Add<SlowPage>();
                                           })});
    auto& slow = slowNav.Push<SlowPage>();
    slowNav.Pop();
    auto& a = slowNav.Push<PageA>();
    EXPECT_GT(a.GetNode().SiblingIndex(), slow.GetNode().SiblingIndex());
    // Drops what the push logged, so that only the effect of leave() is seen. SlowPage is given no
    // journal and the listener sits on nav, not slowNav, which leaves A as the only writer.
    Take();
    slow.leave();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("A active")) << "the top is looked up when the leaving screen is released";
}

TEST_F(StackNavigatorTest, CloseRequestWaitsUntilTheScreenIsClosed)
{
    auto& a = nav.Push<PageA>();
    // B covers a, so requests to close a have to wait. Popping B uncovers it, a closes as well and
    // both requests finish: one Pop takes the stack from 2 to 0.
    nav.Push<PageB>();
    auto first = nav.CreateCloseRequest(a);
    auto second = nav.CreateCloseRequest(a);
    EXPECT_FALSE(first.Done());
    nav.Pop();
    EXPECT_TRUE(first.Done());
    EXPECT_TRUE(second.Done());
    EXPECT_EQ(nav.StackSize(), 0u);

    auto& c = nav.Push<PageC>();
    // c is already on top, so its request closes it at once, without a frame.
    EXPECT_TRUE(nav.CreateCloseRequest(c).Done());
    EXPECT_EQ(nav.Current(), nullptr);
}

} // namespace
} // namespace mibble::navigation::testing
