/// The preferences store, for values of the match side that stay out of the save. Keys are used as they stand.
#pragma once

#include "engine/preferences/Preferences.h"

namespace lorimel {

namespace CacheUtil {

inline bool HasKey(std::string_view key)
{
    return Preferences::HasKey(key);
}

inline int GetInt(std::string_view key, int defaultValue = 0)
{
    return Preferences::GetInt(key, defaultValue);
}

inline float GetFloat(std::string_view key, float defaultValue = 0)
{
    return Preferences::GetFloat(key, defaultValue);
}

inline std::string GetString(std::string_view key, std::string_view defaultValue = {})
{
    return Preferences::GetString(key, defaultValue);
}

inline void SaveInt(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
}

inline void SaveFloat(std::string_view key, float value)
{
    Preferences::SetFloat(key, value);
}

inline void SaveString(std::string_view key, std::string value)
{
    Preferences::SetString(key, std::move(value));
}

} // namespace CacheUtil

} // namespace lorimel
