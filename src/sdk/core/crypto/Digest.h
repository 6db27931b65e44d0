/// Fingerprints of data. They tell contents apart; they do not prove where the data came from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel::Digest {

/// The 16 bytes of the MD5 digest.
std::string Md5(std::string_view bytes);
/// The same as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The digits of a file's digest, read a piece at a time; nothing when it cannot be read.
std::optional<std::string> FileMd5Hex(const std::filesystem::path& file);

} // namespace lorimel::Digest
