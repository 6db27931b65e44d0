#pragma once

#include <limits>

namespace lorimel {

struct Constants {
    /// A direction counts as zero unless its squared length is above this.
    static constexpr float DOUBLE_EPSILON = std::numeric_limits<float>::denorm_min();
};

} // namespace lorimel
