#pragma once

#include "engine/core/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace lorimel {

/// Parses text that may hold comments. Throws on malformed or absurdly nested text.
Json ParseJson(std::string_view text);

/// Compact text, or indented when `indent` is 0 or more. Invalid UTF-8 is replaced, never thrown on.
std::string ToText(const Json& json, int indent = -1);

} // namespace lorimel
