#pragma once

#include "engine/core/Random.h"
#include "engine/time/Time.h"

#include <iterator>
#include <utility>

namespace lorimel {

class Algorithm {
public:
    /// Seeded by the frame count: two lists of one length that are shuffled in the same frame stay in step.
    template <class List>
    static void ShuffleInPlace(List& list)
    {
        Rng rng{static_cast<std::uint64_t>(Time::FrameCount())};
        const int count = static_cast<int>(std::size(list));
        for (int index = 0; index + 1 < count; ++index)
            std::swap(list[index], list[rng.Range(index, count)]);
    }
};

} // namespace lorimel
