/*
 * Checks a wrapper screen that goes on the stack at once and brings in the real screen a frame
 * later. The fixture registers a builder in the catalogue, binds the catalogue in the container
 * and installs a navigator that knows the wrapper's template. A test pushes a wrapper, calls
 * LoadAndShow, runs a frame and reads the result; the catalogue's user count shows whether the
 * entry is still held.
 */
#include "../engine/UiFixture.h"

#include "ui/screens/wrapper/AddressableScreen.h"
#include "ui/screens/wrapper/WrapperTemplate.h"

#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"

#include <gtest/gtest.h>

namespace mibble::ui {
namespace {

using namespace engine;

// A real screen that reads what was bound for its showing.
struct Profile : navigation::StackScreen {
    // The name is resolved during construction, so the binding made at the push must still be
    // there when the late load builds the screen.
    explicit Profile(Container& c) : name(c.Resolve<std::string>("name")) {}
    std::string name;
};

struct ProfileWrapper : AddressableStackScreen<Profile> {
    ProfileWrapper(ScreenCatalogue& catalogue, Container& container) : AddressableStackScreen<Profile>(catalogue, container, "Profile") {}
};

class WrapperTest : public ::testing::Test, public testing::UiWorld {
protected:
    WrapperTest()
    {
        catalogue.Register("Profile", [](Node& parent, Container& c) -> navigation::BaseScreen& {
            return parent.AddChild("Profile").Add<Profile>(c);
        });
        container.BindInstance(catalogue);
        nav = &navigation::InstallStackNavigator(container, navigation::kMainStackNavigator, Root().AddChild("Main"),
                                                 {WrapperTemplate<ProfileWrapper>()});
    }
    ProfileWrapper& PushWrapper(std::string name)
    {
        return nav->Push<ProfileWrapper>([name](Container& c) {
            // `name` is captured by value in both lambdas. The inner one can run during the load,
            // after PushWrapper has returned and its parameter is gone.
            c.BindSingle<std::string>([name](Container&) { return new std::string(name); }, "name");
        });
    }

    // Declared before the container that refers to it, so it is destroyed after it.
    ScreenCatalogue catalogue;
    Container container;
    navigation::StackNavigator* nav = nullptr;
};

TEST_F(WrapperTest, TheRealScreenComesAFrameLaterUnderTheWrapperWithItsBindings)
{
    auto& wrapper = PushWrapper("Robin");
    EXPECT_EQ(nav->Current(), &wrapper);
    auto shown = wrapper.LoadAndShow();
    EXPECT_FALSE(shown.Done());
    Frame();
    // An ASSERT, since the lines below use the result.
    ASSERT_TRUE(shown.Done());
    Profile* profile = shown.Result();
    EXPECT_EQ(profile->name, "Robin");
    EXPECT_EQ(profile->GetNode().Parent(), &wrapper.GetNode());
    EXPECT_EQ(catalogue.Users("Profile"), 1);

    nav->Pop();
    Frame();
    EXPECT_EQ(catalogue.Users("Profile"), 0);
}

TEST_F(WrapperTest, EachWrapperHoldsTheEntryForItsOwnScreen)
{
    // Both loads are under way before the frame runs, so a name shared between the two showings
    // would turn up here.
    auto first = PushWrapper("one").LoadAndShow();
    auto second = PushWrapper("two").LoadAndShow();
    Frame();
    EXPECT_EQ(first.Result()->name, "one");
    EXPECT_EQ(second.Result()->name, "two");
    EXPECT_EQ(catalogue.Users("Profile"), 2);
}

TEST_F(WrapperTest, AWrapperThatLeavesWhileLoadingLetsTheResultGo)
{
    auto shown = PushWrapper("gone").LoadAndShow();
    // The wrapper leaves before its load has had a frame. The load still completes, but as a
    // failure, and the entry is given back: no users remain.
    nav->Pop();
    Frame(2);
    ASSERT_TRUE(shown.Done());
    EXPECT_THROW(shown.Result(), std::runtime_error);
    EXPECT_EQ(catalogue.Users("Profile"), 0);
}

TEST_F(WrapperTest, AnUnknownReferenceFailsTheLoadAndLeavesTheWrapperEmpty)
{
    struct Missing : AddressableStackScreen<Profile> {
        Missing(ScreenCatalogue& catalogue, Container& container) : AddressableStackScreen<Profile>(catalogue, container, "Nowhere") {}
    };
    auto& stack = navigation::InstallStackNavigator(container, "Other", Root().AddChild("Other"), {WrapperTemplate<Missing>()});
    auto& wrapper = stack.Push<Missing>();
    auto shown = wrapper.LoadAndShow();
    // The bad reference does not throw from LoadAndShow; the error is kept and comes out of
    // Result. The wrapper stays on the stack with no screen inside.
    Frame();
    EXPECT_THROW(shown.Result(), std::out_of_range);
    EXPECT_EQ(wrapper.ScreenInstance(), nullptr);
    EXPECT_EQ(stack.Current(), &wrapper);
}

} // namespace
} // namespace mibble::ui
