/*
 * Spreads numbered calls over threads that draw their next index from one shared counter, so a
 * slow call holds up only its own thread.
 */
#include "pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace lorimel::pack {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
    for (const std::future<void>& worker : workers)
        worker.wait();
    // A worker whose call throws takes no further index, while the others carry on with the rest.
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace lorimel::pack
