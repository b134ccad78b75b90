// A doubly linked list whose nodes unlink themselves when destroyed, so a list may change while it is walked.
#pragma once
#include <cstddef>

namespace mibble::engine {

// Tag tells apart the hooks of an object that sits in several lists at once.
template <typename Tag> class BasicListHook {
public:
    BasicListHook() = default;
    BasicListHook(const BasicListHook&) = delete;
    BasicListHook& operator=(const BasicListHook&) = delete;
    ~BasicListHook() { Unlink(); }

    void Unlink()
    {
        if (!_next)
            return;
        _prev->_next = _next;
        _next->_prev = _prev;
        _prev = _next = nullptr;
    }

private:
    template <typename T, typename> friend class IntrusiveList;
    BasicListHook* _prev = nullptr;
    BasicListHook* _next = nullptr;
};

using ListHook = BasicListHook<void>;

// T derives from BasicListHook<Tag>.
template <typename T, typename Tag = void> class IntrusiveList {
    using ListHook = BasicListHook<Tag>;

public:
    IntrusiveList() { _head._prev = _head._next = &_head; }
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;
    ~IntrusiveList()
    {
        while (!Empty())
            _head._next->Unlink();
        _head._prev = _head._next = nullptr;
    }

    bool Empty() const { return _head._next == &_head; }
    void PushBack(T& item)
    {
        ListHook& hook = item;
        hook.Unlink();
        hook._prev = _head._prev;
        hook._next = &_head;
        _head._prev->_next = &hook;
        _head._prev = &hook;
    }
    T* Front() const { return Empty() ? nullptr : static_cast<T*>(_head._next); }
    T* PopFront()
    {
        T* item = Front();
        if (item)
            static_cast<ListHook*>(item)->Unlink();
        return item;
    }
    std::size_t Size() const
    {
        std::size_t n = 0;
        for (auto* h = _head._next; h != &_head; h = h->_next)
            ++n;
        return n;
    }
    // Moves every item for which `take` holds into `into`, keeping order.
    template <typename F> void MoveIf(IntrusiveList& into, F&& take)
    {
        for (ListHook* h = _head._next; h != &_head;) {
            ListHook* next = h->_next;
            if (take(*static_cast<T*>(h)))
                into.PushBack(*static_cast<T*>(h));
            h = next;
        }
    }
    template <typename F> void ForEach(F&& f) const
    {
        for (ListHook* h = _head._next; h != &_head;) {
            ListHook* next = h->_next;
            f(*static_cast<T*>(h));
            h = next;
        }
    }

private:
    ListHook _head;
};

} // namespace mibble::engine
