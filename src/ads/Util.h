/// Small tools of the plug-in layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorimel::Util {

/// Drops every character beyond the basic multilingual plane, which is where emoji lie.
std::string RemoveEmojiFromString(std::string_view text);

/// An empty text has no pieces.
std::vector<std::string> DecodeEngineMessage(std::string_view message);
std::vector<std::string> DecodeStructString(std::string_view text);
std::string EncodeStructString(const std::vector<std::string>& pieces);

/// The whole number at that fraction of the way between `a` and `b`, in either order, rounded up.
int Float01MapToInteger(float value01, int a, int b);

} // namespace lorimel::Util
