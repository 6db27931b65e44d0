#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lorimel {

/// A whole number of `T` from a JSON number of a file or a reply, refused where it is no whole number or lies past what
/// `T` holds. The reader keeps a number past 64 bits, such as 1e30, as a float, whose conversion to a whole number out
/// of range has no defined result.
template <class T, class AnyJson>
T WholeNumberOf(const AnyJson& json)
{
    static_assert(std::is_integral_v<T>);
    if (json.is_number_unsigned()) {
        const auto value = json.template get<std::uint64_t>();
        if (std::in_range<T>(value))
            return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.template get<std::int64_t>();
        if (std::in_range<T>(value))
            return static_cast<T>(value);
    } else if (json.is_number_float()) {
        const double value = json.template get<double>();
        // Both bounds are powers of two, so exact as doubles.
        constexpr double kBelow = static_cast<double>(std::numeric_limits<T>::min()) - 1;
        constexpr double kAbove = static_cast<double>(std::numeric_limits<T>::max()) + 1;
        if (std::trunc(value) == value && value > kBelow && value < kAbove)
            return static_cast<T>(value);
    } else {
        throw std::invalid_argument("not a number: " + json.dump());
    }
    throw std::out_of_range("no whole number that it can hold: " + json.dump());
}

} // namespace lorimel
