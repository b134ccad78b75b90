// Shows full screens and overlays on top of each other. Every operation settles the stack and raises its event
// inside the call; only animated appear and disappear callbacks finish later.
#pragma once
#include "navigation/base/BaseNavigator.h"
#include "navigation/stack/ScreensStack.h"
#include "navigation/stack/StackScreen.h"

namespace mibble::navigation {

using StackScreensInstancesManager = BaseScreensInstancesManager<StackScreen>;

class StackNavigator : public BaseNavigator<StackScreen> {
public:
    StackNavigator(engine::Container& diContainer, StackScreensInstancesManager& screensInstancesManager)
        : BaseNavigator(screensInstancesManager), _diContainer(diContainer)
    {
    }

    StackScreen* Current() const override;
    std::size_t StackSize() const { return _screensStack.Count(); }

    template <typename T> T& Push(ContextDecorator decorator = {})
    {
        T& screen = GetInstanceFor<T>(decorator);
        PushShown(screen);
        return screen;
    }
    // Throws std::out_of_range on an empty stack.
    void Pop();
    // The screen below is told nothing.
    template <typename T> T& ReplaceWith(ContextDecorator decorator = {})
    {
        RemoveTop();
        T& screen = GetInstanceFor<T>(decorator);
        AddScreenToStack(screen);
        RaiseActiveScreenChange(&screen);
        screen.OnAppear([s = engine::Weak<StackScreen>(&screen)] {
            if (s)
                s->OnBecameActive({});
        });
        return screen;
    }
    // Releases every screen, top first, without a disappearance, then pushes onto the empty stack.
    template <typename T> T& ResetTo(ContextDecorator decorator = {})
    {
        ReleaseAll();
        return Push<T>(std::move(decorator));
    }
    template <typename T> T& NavigateTo(ContextDecorator decorator = {}) { return Push<T>(std::move(decorator)); }
    void Back() override { Pop(); }

private:
    template <typename T> T& GetInstanceFor(const ContextDecorator& decorator)
    {
        StackScreen* top = Current();
        auto context = std::make_unique<engine::Container>(top ? top->Context() : &_diContainer, "screen");
        T& screen = BaseNavigator::GetInstanceFor<T>(context.get(), decorator);
        screen.SetContext(std::move(context));
        return screen;
    }
    void AddScreenToStack(StackScreen& screen);
    void PushShown(StackScreen& screen);
    void RemoveTop();
    void ReleaseAll();
    void Release(engine::Weak<StackScreen> screen);

    engine::Container& _diContainer;
    ScreensStack _screensStack;
};

} // namespace mibble::navigation
