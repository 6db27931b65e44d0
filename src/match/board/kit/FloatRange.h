#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Describe.h"

namespace lorimel {

/// Two bounds, in the order given.
struct FloatRange {
    LORIMEL_DESCRIBE(FloatRange, void, min, max)

    constexpr FloatRange() = default;
    constexpr FloatRange(float both) : min(both), max(both) {}
    constexpr FloatRange(float from, float to) : min(from), max(to) {}

    /// Reads the first "(min,max)" in the text, which takes no signs or blanks. Throws FormatError.
    static FloatRange Parse(const std::string& raw);
    std::string ToString() const;

    float Interval() const { return std::abs(max - min); }
    bool IsInRange(float value) const { return std::min(min, max) <= value && value <= std::max(min, max); }
    float Lerp(float t) const { return lorimel::Lerp(min, max, t); }

    float min = 0;
    float max = 0;
};

} // namespace lorimel
