/*
 * Keeps suspended waits in one list per kind and resumes them from the frame loop. Step advances
 * the clock and the frame count, moves the waits that are due to _ready and has RunReady resume
 * them. A cancelled wait enters _ready through OnCancel instead, and is resumed by the next
 * RunReady.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

namespace mibble::engine {

namespace {
thread_local Scheduler* current = nullptr;
}

void WaitNode::OnCancel()
{
    cancelled = true;
    if (scheduler && handle)
        scheduler->MakeReady(*this);
}

Scheduler::Scheduler() : _previous(current) { current = this; }

Scheduler::~Scheduler()
{
    if (current == this)
        current = _previous;
}

Scheduler& Scheduler::Current()
{
    if (!current)
        throw std::logic_error("no scheduler is running");
    return *current;
}

void Scheduler::WaitFor(WaitNode& node, double seconds)
{
    node.scheduler = this;
    node.until = _now + seconds;
    _timed.PushBack(node);
}

void Scheduler::WaitNextFrame(WaitNode& node)
{
    node.scheduler = this;
    node.frame = _frame;
    _frames.PushBack(node);
}

void Scheduler::WaitCondition(WaitNode& node, std::function<bool()> condition)
{
    node.scheduler = this;
    node.condition = std::move(condition);
    _conditions.PushBack(node);
}

void Scheduler::Step(double deltaSeconds)
{
    _now += deltaSeconds;
    ++_frame;
    // A wait made in frame 7 is due once _frame is 8; one made while this Step resumes tasks
    // carries 8 and stays for the next.
    _frames.MoveIf(_ready, [&](WaitNode& n) { return n.frame < _frame; });
    // The margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which must still
    // end a wait of 1 second.
    _timed.MoveIf(_ready, [&](WaitNode& n) { return n.until <= _now + 1e-9; });
    // A condition may start or end other waits, so each is taken out before it is judged.
    IntrusiveList<WaitNode> judging;
    _conditions.MoveIf(judging, [](WaitNode&) { return true; });
    while (auto* node = judging.PopFront()) {
        if (node->condition())
            _ready.PushBack(*node);
        else
            _conditions.PushBack(*node);
    }
    RunReady();
}

void Scheduler::RunReady()
{
    // The resumed coroutine may end and take the node with it, so the node is not touched
    // afterwards. Waits that become ready meanwhile are resumed in this same loop.
    while (auto* node = _ready.PopFront())
        node->handle.resume();
}

double Scheduler::UntilNextTimedWait() const
{
    double first = std::numeric_limits<double>::infinity();
    _timed.ForEach([&](const WaitNode& n) { first = std::min(first, n.until); });
    // With no timed wait the result stays infinite; an overdue one gives 0.
    return std::max(0.0, first - _now);
}

std::size_t Scheduler::WaitingCount() const
{
    return _timed.Size() + _frames.Size() + _conditions.Size() + _ready.Size();
}

} // namespace mibble::engine
