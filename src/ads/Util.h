/// Small tools of the plug-in layer.
#pragma once

#include <string>
#include <string_view>

namespace lorimel {

// TODO(Util): the other tools.
namespace Util {

/// Drops every character beyond the basic multilingual plane, which is where emoji lie.
std::string RemoveEmojiFromString(std::string_view text);

} // namespace Util

} // namespace lorimel
