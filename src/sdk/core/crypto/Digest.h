/// Fingerprints of data. They tell contents apart; they do not prove where the data came from.
#pragma once

#include <string>
#include <string_view>

namespace lorimel::Digest {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

} // namespace lorimel::Digest
