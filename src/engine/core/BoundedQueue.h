/// The one rule for a first-in-first-out list that keeps the newest: what comes in goes at the back, and once the
/// list is past its bound, the oldest goes.
#pragma once

#include <cstddef>
#include <utility>

namespace lorimel {

/// One out for one in, so that a list already past its bound (put back there by its owner) shrinks no faster than it
/// fills. True when the oldest went.
template <class Queue, class Value>
bool PushDroppingOldest(Queue& queue, std::size_t bound, Value&& value)
{
    queue.push_back(std::forward<Value>(value));
    if (queue.size() <= bound)
        return false;
    queue.erase(queue.begin());
    return true;
}

} // namespace lorimel
