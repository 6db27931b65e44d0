#pragma once

#include <cstddef>
#include <functional>

namespace lorimel::pack {

/// Calls work(0) to work(count - 1) on all cores and waits. An exception is thrown again here once all have finished.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

template <class Items, class Work>
void ParallelForEach(Items&& items, const Work& work)
{
    ParallelFor(items.size(), [&](std::size_t index) { work(items[index]); });
}

} // namespace lorimel::pack
