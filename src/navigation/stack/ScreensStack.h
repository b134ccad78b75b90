// The screens of a stack navigator, last in first out, each under the key of its showing.
#pragma once
#include "navigation/stack/StackScreen.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mibble::navigation {

struct ScreensStackItem {
    std::string Key;
    engine::Weak<StackScreen> Screen;
};

class ScreensStack {
public:
    std::size_t Count() const { return _items.size(); }
    const ScreensStackItem* Current() const { return _items.empty() ? nullptr : &_items.back(); }
    void Push(StackScreen& screen, std::string key) { _items.push_back({std::move(key), engine::Weak<StackScreen>(&screen)}); }
    // Throws std::out_of_range on an empty stack.
    engine::Weak<StackScreen> Pop()
    {
        if (_items.empty())
            throw std::out_of_range("the screen stack is empty");
        auto screen = _items.back().Screen;
        _items.pop_back();
        return screen;
    }
    // Every screen, top first; the stack is then empty.
    std::vector<engine::Weak<StackScreen>> Reset()
    {
        std::vector<engine::Weak<StackScreen>> screens;
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            screens.push_back(it->Screen);
        _items.clear();
        return screens;
    }

private:
    std::vector<ScreensStackItem> _items;
};

} // namespace mibble::navigation
