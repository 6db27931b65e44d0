#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace lorimel {

/// Whether converting `value` to `T` keeps it, as near as `T` can: a whole number within the range of `T`, a fraction
/// whose whole part is (it loses only the fraction, as C++ converts it), or a float within the range of a float. What
/// lies past the range, a negative for an unsigned among them, does not fit: the conversion would wrap round, or have
/// no defined result at all for a float. Not-a-number and the infinities fit a float, which holds them, and no whole
/// number.
template <class T, class V>
    requires std::is_arithmetic_v<T> && std::is_arithmetic_v<V> && (!std::same_as<T, bool>)
bool NumberFits(V value)
{
    using Limits = std::numeric_limits<T>;
    if constexpr (std::integral<V> && std::integral<T>) {
        if constexpr (std::is_signed_v<V>) {
            if (value < 0)
                return std::is_signed_v<T> &&
                       static_cast<std::intmax_t>(value) >= static_cast<std::intmax_t>(Limits::min());
        }
        return static_cast<std::uintmax_t>(value) <= static_cast<std::uintmax_t>(Limits::max());
    } else if constexpr (std::integral<V>) {
        return true;
    } else if constexpr (std::integral<T>) {
        // Both bounds are exact: the least is 0 or minus a power of two, and the other is a power of two.
        const long double whole = std::trunc(static_cast<long double>(value));
        return whole >= static_cast<long double>(Limits::min()) && whole < std::ldexp(1.0L, Limits::digits);
    } else {
        return sizeof(T) >= sizeof(V) || !std::isfinite(value) || std::abs(value) <= static_cast<V>(Limits::max());
    }
}

} // namespace lorimel
