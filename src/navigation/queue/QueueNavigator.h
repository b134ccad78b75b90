// Shows modal alerts one at a time: the head of the queue is shown, the others wait hidden for their turn.
#pragma once
#include "navigation/base/BaseNavigator.h"
#include "navigation/queue/QueueScreen.h"
#include "navigation/queue/ScreensQueue.h"

namespace mibble::navigation {

using QueueScreensInstancesManager = BaseScreensInstancesManager<QueueScreen>;

class QueueNavigator : public BaseNavigator<QueueScreen> {
public:
    QueueNavigator(engine::Container& diContainer, QueueScreensInstancesManager& screensInstancesManager)
        : BaseNavigator(screensInstancesManager), _diContainer(diContainer)
    {
    }

    QueueScreen* Current() const override;
    std::size_t QueueSize() const { return _screensQueue.Count(); }

    template <typename T> T& Enqueue(ContextDecorator decorator = {})
    {
        // Always a child of the navigator's own container, never of another alert's.
        auto showing = std::make_unique<engine::Container>(&_diContainer, "alert");
        T& screen = GetInstanceFor<T>(showing.get(), decorator);
        screen._showing = std::move(showing);
        AddToQueue(screen);
        return screen;
    }
    // Throws std::out_of_range on an empty queue.
    void Dequeue();
    template <typename T> T& NavigateTo(ContextDecorator decorator = {}) { return Enqueue<T>(std::move(decorator)); }
    void Back() override { Dequeue(); }

private:
    void AddToQueue(QueueScreen& screen);
    void ShowHead(QueueScreen& head);

    engine::Container& _diContainer;
    ScreensQueue _screensQueue;
};

} // namespace mibble::navigation
