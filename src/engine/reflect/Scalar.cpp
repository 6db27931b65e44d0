/*
 * Converts a Scalar to text, floating point or integer by visiting whichever kind it holds; the
 * number conversions choose their branch per kind at compile time.
 */
#include "engine/reflect/Scalar.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lorimel {

std::string ScalarText(const Scalar& scalar)
{
    return std::visit([](const auto& value) { return fmt::to_string(value); }, scalar);
}

double ScalarFloat(const Scalar& scalar)
{
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>)
                return ParseNumber<double>(value).value_or(0);
            else
                return static_cast<double>(value);
        },
        scalar);
}

// An unsigned value of 2^63 or more wraps round to a negative one.
std::int64_t ScalarInteger(const Scalar& scalar)
{
    return std::visit(
        []<class T>(const T& value) -> std::int64_t {
            // Just below 2^63, about 9.22e18, so the cast of a double stays in range: 1e20 gives
            // 9e18. Clamp would let NaN through, hence its own test.
            constexpr double kLimit = 9e18;
            if constexpr (std::is_same_v<T, std::string>)
                return ParseNumber<std::int64_t>(value).value_or(0);
            else if constexpr (std::is_same_v<T, double>)
                return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
            else
                return static_cast<std::int64_t>(value);
        },
        scalar);
}

} // namespace lorimel
