#pragma once

#include <cstdint>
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

template <ScalarLike T>
T FromScalar(const Scalar& scalar)
{
    if constexpr (std::is_same_v<T, std::string>)
        return ScalarText(scalar);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(ScalarFloat(scalar));
    else
        return static_cast<T>(ScalarInteger(scalar));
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
