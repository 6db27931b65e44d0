#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/core/JsonSerializer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace lorimel {

/// What a key given twice in one object does: the later value wins, as in the library's own reader, or the text is
/// refused, for it says two things and a reader cannot know which is meant.
enum class RepeatedKeys { LaterWins, Refused };

/// Parses text that may hold comments. Throws on malformed or absurdly nested text.
Json ParseJson(std::string_view text, RepeatedKeys repeated = RepeatedKeys::LaterWins);

/// Parses `text` here and keeps the value for the next `ParseJson` of the same text, which takes it rather than parse
/// again: so that a thread that reads ahead while the window opens spares the start's first frame its documents. Text
/// that does not parse is not kept, and its reader meets the fault itself. What is kept and never asked for stays, up
/// to a megabyte of text in all.
void KeepParsedJson(std::string_view text, RepeatedKeys repeated = RepeatedKeys::LaterWins);

/// Compact text, or indented when `indent` is 0 or more. Invalid UTF-8 is replaced, never thrown on.
std::string ToText(const Json& json, int indent = -1);

} // namespace lorimel
