/// Lists of described values as JSON text.
#pragma once

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

namespace JsonHelper {

/// Reads a bare array. Throws on text that does not fit.
template <class T>
std::vector<T> GetArrayFromJson(std::string_view json)
{
    std::vector<T> array;
    ReadJson(array, Json::parse(json));
    return array;
}

/// Writes an object whose only member, "JsonHelperArray", holds the array.
template <class T>
std::string ArrayToJson(const std::vector<T>& array)
{
    Json wrapper;
    wrapper["JsonHelperArray"] = WriteJson(array);
    return wrapper.dump();
}

/// Writes a bare array.
template <class T>
std::string ArrayToArrayJson(const std::vector<T>& array)
{
    return WriteJson(array).dump();
}

} // namespace JsonHelper

} // namespace lorimel
