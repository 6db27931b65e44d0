#pragma once

#include <cstddef>
#include <functional>

namespace lorimel {

/// Calls `work(0)` to `work(count - 1)`, spread over the calling thread and a few helpers, and returns once all are
/// done. On a machine so busy that the helpers keep the caller waiting, it does them all alone for a while. Each call
/// must touch only memory of its own, and read nothing that changes meanwhile. The first exception that a call throws
/// is thrown again here, after the others have finished.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace lorimel
