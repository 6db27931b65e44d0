#pragma once

#include "match/pieces/strikes/CurvedStrike.h"

#include <optional>

namespace lorimel {

/// Homes in at a steady speed, in world units a second, while its detour shrinks to nothing.
class RocketEffect final : public CurvedStrike {
private:
    Vec3 GetNewPosition(Vec3 destination) override;

    /// The way to the target at the start, in lengths of the detour.
    std::optional<float> distance_;
};

} // namespace lorimel
