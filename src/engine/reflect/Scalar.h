#pragma once

#include "engine/core/NumberFits.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace lorimel {

/// A single value of no fixed type: a message's argument, or a field as the inspector sees it.
using Scalar = std::variant<bool, std::int64_t, std::uint64_t, double, std::string>;

/// These convert between any two kinds; a text that spells no number is 0.
std::string ScalarText(const Scalar& scalar);
double ScalarFloat(const Scalar& scalar);
std::int64_t ScalarInteger(const Scalar& scalar);

template <class T>
concept ScalarLike = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

/// Whether `FromScalar<T>` takes the scalar as it is, as near as `T` can hold it, rather than refusing a number past
/// the range of `T`. A text counts as the number that it spells.
template <ScalarLike T>
bool ScalarFits(const Scalar& scalar)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_enum_v<T>)
        return ScalarFits<std::underlying_type_t<T>>(scalar);
    else
        return std::visit(
            []<class V>(const V& value) {
                if constexpr (std::is_same_v<V, std::string>)
                    return std::is_floating_point_v<T> ? NumberFits<T>(ScalarFloat(value))
                                                       : NumberFits<T>(ScalarInteger(value));
                else
                    return NumberFits<T>(value);
            },
            scalar);
}

/// Throws `std::out_of_range` for a number past the range of `T`, which a conversion would wrap round or leave with no
/// defined result.
template <ScalarLike T>
T FromScalar(const Scalar& scalar)
{
    if (!ScalarFits<T>(scalar))
        throw std::out_of_range(ScalarText(scalar) + " is past what the value holds");
    if constexpr (std::is_same_v<T, std::string>)
        return ScalarText(scalar);
    else if constexpr (std::is_same_v<T, bool>)
        return static_cast<bool>(ScalarInteger(scalar));
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(FromScalar<std::underlying_type_t<T>>(scalar));
    else
        return std::visit(
            []<class V>(const V& value) {
                if constexpr (std::is_same_v<V, std::string> && std::is_floating_point_v<T>)
                    return static_cast<T>(ScalarFloat(value));
                else if constexpr (std::is_same_v<V, std::string>)
                    return static_cast<T>(ScalarInteger(value));
                else
                    return static_cast<T>(value);
            },
            scalar);
}

template <ScalarLike T>
Scalar ToScalar(const T& value)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, std::uint64_t>)
        return value;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else
        return static_cast<std::int64_t>(value);
}

} // namespace lorimel
