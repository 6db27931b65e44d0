#pragma once

#include "engine/core/NumberFits.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <type_traits>

namespace lorimel {

/// How `Json` converts to and from other types: as the library does, but for a number read into a type that cannot hold
/// it. The library would convert it all the same, and a number past 64 bits, which it keeps as a double, or a double
/// past the range of a float, has then no defined result, while a negative read into an unsigned wraps round to
/// billions. Such a number is refused with the library's own out-of-range error, so that every reader takes it as it
/// takes a value of the wrong type. A fraction read as a whole number loses its fraction, as C++ converts it.
template <class T, class = void>
struct JsonSerializer : nlohmann::adl_serializer<T> {};

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
struct JsonSerializer<T, void> : nlohmann::adl_serializer<T> {
    template <class BasicJson>
    static void from_json(const BasicJson& json, T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            JsonSerializer<decltype(number)>::from_json(json, number);
            value = static_cast<T>(number);
        } else {
            switch (json.type()) {
            case nlohmann::detail::value_t::number_unsigned:
                return Take(json, *json.template get_ptr<const typename BasicJson::number_unsigned_t*>(), value);
            case nlohmann::detail::value_t::number_integer:
                return Take(json, *json.template get_ptr<const typename BasicJson::number_integer_t*>(), value);
            case nlohmann::detail::value_t::number_float:
                return Take(json, *json.template get_ptr<const typename BasicJson::number_float_t*>(), value);
            default:
                // A flag, or the library's own error for a value that is no number.
                return nlohmann::adl_serializer<T>::from_json(json, value);
            }
        }
    }

private:
    template <class BasicJson, class Number>
    static void Take(const BasicJson& json, Number number, T& value)
    {
        if (!NumberFits<T>(number))
            throw BasicJson::out_of_range::create(kOutOfRange, json.dump() + " is past what " + TypeName() + " holds",
                                                  &json);
        value = static_cast<T>(number);
    }

    static std::string TypeName()
    {
        const std::string bits = std::to_string(sizeof(T) * CHAR_BIT) + "-bit ";
        if constexpr (std::is_floating_point_v<T>)
            return "a " + bits + "float";
        else if constexpr (std::is_signed_v<T>)
            return "a " + bits + "whole number";
        else
            return "an unsigned " + bits + "whole number";
    }

    /// The library's number for a number that does not fit.
    static constexpr int kOutOfRange = 406;
};

} // namespace lorimel
