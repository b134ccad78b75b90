/*
 * Shows queued screens one at a time. A screen added to an empty queue is announced and appears at
 * once; a later one is hidden until Dequeue has removed those before it. Dequeue starts the old
 * head's disappearance, then announces and shows the next head without waiting for the callbacks.
 */
#include "navigation/queue/QueueNavigator.h"

#include "engine/scene/Node.h"

namespace mibble::navigation {

QueueScreen* QueueNavigator::Current() const
{
    const ScreensQueueItem* head = _screensQueue.Current();
    return head ? head->Screen.Get() : nullptr;
}

void QueueNavigator::AddToQueue(QueueScreen& screen)
{
    screen.SetNavigator(this);
    screen.GetNode().SetAsLastSibling();
    // Read before Enqueue, which would make the new screen the head of an empty queue.
    const bool hadHead = _screensQueue.Current() != nullptr;
    _screensQueue.Enqueue(screen, NewKey());
    if (hadHead) {
        screen.GetNode().SetActive(false);
        return;
    }
    RaiseActiveScreenChange(&screen);
    ShowHead(screen);
}

void QueueNavigator::ShowHead(QueueScreen& head)
{
    head.GetNode().SetActive(true);
    head.OnAppear([shown = engine::Weak<QueueScreen>(&head)] {
        if (shown)
            shown->OnBecameActive({});
    });
}

void QueueNavigator::Dequeue()
{
    engine::Weak<QueueScreen> leaving = _screensQueue.Dequeue();
    if (leaving)
        leaving->OnDisappear([self = engine::Weak<QueueNavigator>(this), leaving] {
            if (!leaving)
                return;
            leaving->OnBecameInactive([self, leaving] {
                // Checked again, as either may have been destroyed since the disappearance began.
                if (!self || !leaving)
                    return;
                leaving->SetNavigator(nullptr);
                self->ReleaseInstance(*leaving);
            });
        });
    QueueScreen* head = Current();
    RaiseActiveScreenChange(head);
    if (head)
        ShowHead(*head);
}

} // namespace mibble::navigation
