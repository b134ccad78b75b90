/*
 * Keeps a stack of screens whose top one is current. Each operation changes the stack first and
 * lets the screens' callbacks do the rest: a popped or replaced screen disappears, becomes
 * inactive and is released, in that order. The callbacks hold weak references, since a screen or
 * the navigator may be gone by the time they run.
 */
#include "navigation/stack/StackNavigator.h"

#include "engine/scene/Node.h"

namespace mibble::navigation {

StackScreen* StackNavigator::Current() const
{
    const ScreensStackItem* top = _screensStack.Current();
    return top ? top->Screen.Get() : nullptr;
}

void StackNavigator::AddScreenToStack(StackScreen& screen)
{
    screen.SetNavigator(this);
    // Later screens draw above earlier ones, and above any screen still fading out of the area.
    screen.GetNode().SetAsLastSibling();
    _screensStack.Push(screen, NewKey());
}

void StackNavigator::PushShown(StackScreen& screen)
{
    // Taken before the push, after which Current would give the new screen. It is null for the
    // first screen, which is then activated directly.
    engine::Weak<StackScreen> previous(Current());
    AddScreenToStack(screen);
    RaiseActiveScreenChange(&screen);
    screen.OnAppear([previous, shown = engine::Weak<StackScreen>(&screen)] {
        auto activate = [shown] {
            if (shown)
                shown->OnBecameActive({});
        };
        if (previous)
            previous->OnBecameInactive(activate);
        else
            activate();
    });
}

void StackNavigator::Pop()
{
    engine::Weak<StackScreen> popped = _screensStack.Pop();
    RaiseActiveScreenChange(Current());
    if (!popped)
        return;
    popped->OnDisappear([self = engine::Weak<StackNavigator>(this), popped] {
        if (!popped)
            return;
        popped->OnBecameInactive([self, popped] {
            if (!self || !popped)
                return;
            self->Release(popped);
            // The top is looked up now: something may have been pushed while the screen left.
            if (StackScreen* top = self->Current())
                top->OnBecameActive({});
        });
    });
}

// Unlike Pop, it raises no event and activates nothing below, because ReplaceWith puts a new
// screen on top at once.
void StackNavigator::RemoveTop()
{
    engine::Weak<StackScreen> removed = _screensStack.Pop();
    if (!removed)
        return;
    removed->OnDisappear([self = engine::Weak<StackNavigator>(this), removed] {
        if (!removed)
            return;
        removed->OnBecameInactive([self, removed] {
            if (self)
                self->Release(removed);
        });
    });
}

void StackNavigator::ReleaseAll()
{
    // Reset empties the stack before the first screen is told, so no callback here can find an old
    // screen on it.
    for (auto& screen : _screensStack.Reset()) {
        if (!screen)
            continue;
        screen->OnBecameInactive([self = engine::Weak<StackNavigator>(this), screen] {
            if (self)
                self->Release(screen);
        });
    }
}

void StackNavigator::Release(engine::Weak<StackScreen> screen)
{
    if (!screen)
        return;
    screen->SetNavigator(nullptr);
    ReleaseInstance(*screen);
}

} // namespace mibble::navigation
