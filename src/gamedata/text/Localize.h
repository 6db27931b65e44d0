/// The short way to a text in the player's language: `Localize("&key.UI_LEVEL", level)`.
#pragma once

#include "gamedata/text/LocalizationManager.h"

#include <fmt/format.h>

namespace lorimel {

inline std::string Localize(std::string_view key)
{
    return LocalizationManager::Instance().GetLocalizedString(key);
}

template <class... Values>
std::string Localize(std::string_view key, const Values&... values)
{
    return LocalizationManager::Instance().GetLocalizedStringWithFormats(key, {fmt::format("{}", values)...});
}

} // namespace lorimel
