// The screens of a queue navigator, first in first out, each under the key of its showing.
#pragma once
#include "navigation/queue/QueueScreen.h"

#include <deque>
#include <stdexcept>
#include <string>

namespace mibble::navigation {

struct ScreensQueueItem {
    std::string Key;
    engine::Weak<QueueScreen> Screen;
};

class ScreensQueue {
public:
    std::size_t Count() const { return _items.size(); }
    const ScreensQueueItem* Current() const { return _items.empty() ? nullptr : &_items.front(); }
    void Enqueue(QueueScreen& screen, std::string key) { _items.push_back({std::move(key), engine::Weak<QueueScreen>(&screen)}); }
    // Throws std::out_of_range on an empty queue.
    engine::Weak<QueueScreen> Dequeue()
    {
        if (_items.empty())
            throw std::out_of_range("the screen queue is empty");
        auto screen = _items.front().Screen;
        _items.pop_front();
        return screen;
    }

private:
    std::deque<ScreensQueueItem> _items;
};

} // namespace mibble::navigation
