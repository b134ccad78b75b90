// Navigators on a canvas in a running engine, with screens that write every lifecycle call and event to one journal.
#pragma once
#include "../engine/UiFixture.h"

#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/queue/QueueNavigator.h"
#include "navigation/stack/StackNavigator.h"

#include "engine/di/Container.h"

#include <memory>
#include <string>
#include <vector>

namespace mibble::navigation::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Puts a journal in front of any screen base. Each lifecycle call is written down and then passed
// on, so the base still behaves as it would without the journal.
template <typename TBase> class Recording : public TBase {
public:
    Recording(Journal journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {}
    // The comma makes the note come first. The base may call the completion at once and set off
    // the next step, which would otherwise be written ahead of this one. The completion is moved
    // on, so calling it is left to the base.
    void OnAppear(Completion done) override { Note("appear"), TBase::OnAppear(std::move(done)); }
    void OnDisappear(Completion done) override { Note("disappear"), TBase::OnDisappear(std::move(done)); }
    void OnBecameActive(Completion done) override { Note("active"), TBase::OnBecameActive(std::move(done)); }
    void OnBecameInactive(Completion done) override { Note("inactive"), TBase::OnBecameInactive(std::move(done)); }
    // Writes the note and nothing more; unlike the other calls, this one is not passed on to the
    // base.
    void OnDestroy() override { Note("destroyed"); }
    const std::string& Name() const { return _name; }

private:
    // One entry is the screen's name and the event, so a screen named A writes "A appear".
    void Note(const std::string& what) { _journal->push_back(_name + " " + what); }
    Journal _journal;
    std::string _name;
};

// The pages add nothing but a type of their own, so one navigator can hold several templates that
// differ by type.
struct PageA : Recording<StackScreen> { using Recording::Recording; };
struct PageB : Recording<StackScreen> { using Recording::Recording; };
struct PageC : Recording<StackScreen> { using Recording::Recording; };
struct Alert : Recording<QueueScreen> { using Recording::Recording; };
struct OtherAlert : Alert { using Alert::Alert; };

// A page that leaves only when told.
struct SlowPage : StackScreen {
    // Keeps the completion instead of calling it, so the page is still leaving until the test
    // calls leave itself.
    void OnDisappear(Completion done) override { leave = std::move(done); }
    Completion leave;
};

// A page that reads a text someone bound for it.
struct Greeting : StackScreen {
    // The text is looked up during construction, so "greeting" has to be bound before the page is
    // built.
    explicit Greeting(engine::Container& c) : text(c.Resolve<std::string>("greeting")) {}
    std::string text;
};

// Suits screens built from a journal and a name, which leaves out SlowPage and Greeting. The build
// function keeps its own copies of both, so it can run long after this call. Template, node and
// journal entries all carry the same name.
template <typename T> ScreenTemplate Template(Journal journal, std::string name, Poolable poolable = Poolable::No)
{
    return MakeScreenTemplate<T>(name, poolable, [journal, name](engine::Node& parent, engine::Container&) -> T& {
        return parent.AddChild(name).Add<T>(journal, name);
    });
}

class NavigationWorld : public engine::testing::UiWorld {
public:
    // The base world is built first, so Root is ready when the area is added. Both kinds of
    // navigator put their screens under this one node.
    NavigationWorld() : area(Root().AddChild("Area")) {}

    StackNavigator& Stack(std::vector<ScreenTemplate> templates)
    {
        return InstallStackNavigator(container, kSystemStackNavigator, area, std::move(templates));
    }
    QueueNavigator& Queue(std::vector<ScreenTemplate> templates)
    {
        return InstallQueueNavigator(container, kRootAlertsNavigator, area, std::move(templates));
    }
    // What was written since the last look.
    std::vector<std::string> Take() { return std::exchange(*journal, {}); }

    Journal journal = std::make_shared<std::vector<std::string>>();
    engine::Node& area;
    // Declared last, so it is destroyed first, while the journal and the engine are still there
    // for anything it holds.
    engine::Container container;
};

} // namespace mibble::navigation::testing
