#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lorimel {

/// Where an object has lately been.
class Footprints {
public:
    struct Print {
        double time;
        Vec3 position;
    };

    /// Notes the present position, and forgets all that is not needed to tell the last `memory` seconds.
    void Record(double now, Vec3 position, float memory)
    {
        if (!prints_.empty() && prints_.back().time == now)
            prints_.pop_back();
        prints_.push_back({now, position});
        std::size_t forgotten = 0;
        while (forgotten + 1 < prints_.size() && prints_[forgotten + 1].time <= now - memory)
            ++forgotten;
        prints_.erase(prints_.begin(), prints_.begin() + static_cast<std::ptrdiff_t>(forgotten));
    }

    /// Outside the remembered span, the nearest print. There must be one.
    Vec3 At(double time) const
    {
        const auto next = std::ranges::upper_bound(prints_, time, {}, &Print::time);
        if (next == prints_.begin() || next == prints_.end())
            return (next == prints_.end() ? prints_.back() : *next).position;
        const Print& last = *(next - 1);
        return Lerp(last.position, next->position, static_cast<float>((time - last.time) / (next->time - last.time)));
    }

    /// Oldest first.
    const std::vector<Print>& All() const { return prints_; }
    void Clear() { prints_.clear(); }

private:
    /// Searched for every batch of particles that is drawn, and so kept in one block.
    std::vector<Print> prints_;
};

} // namespace lorimel
