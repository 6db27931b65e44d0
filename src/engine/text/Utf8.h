#pragma once

#include <cstddef>
#include <string_view>

namespace lorimel::utf8 {

/// The offset of the character after, or before, the one at `offset`; the ends of the text stop both.
std::size_t Next(std::string_view text, std::size_t offset);
std::size_t Previous(std::string_view text, std::size_t offset);

/// The character that starts at `offset`, or U+FFFD where the bytes spell none.
char32_t At(std::string_view text, std::size_t offset);

int Length(std::string_view text);

/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);

} // namespace lorimel::utf8
