/// Standard Base64: the RFC 4648 alphabet, "=" padding, no line breaks.
#pragma once

#include <string>
#include <string_view>

namespace lorimel::Base64 {

std::string Encode(std::string_view bytes);
/// Throws `std::invalid_argument` for text that is not Base64.
std::string Decode(std::string_view text);

} // namespace lorimel::Base64
