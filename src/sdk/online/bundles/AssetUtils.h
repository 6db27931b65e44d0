#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

/// File helpers for bundles.
class AssetUtils {
public:
    /// The plain bytes of an enciphered file; nothing when there is no such file. Throws for a damaged one.
    static std::optional<std::string> RijndaelDecryptFile(const std::filesystem::path& filePath);

    /// 32 hexadecimal digits, or nothing when the file cannot be read.
    static std::optional<std::string> BuildFileMd5(const std::filesystem::path& filename);
    /// The 16 bytes of the digest.
    static std::string CreateMD5(std::string_view data);
    static std::string FormatMD5(std::string_view data);

    /// Deletes everything in a folder, but not the folder, nor what was set aside as damaged.
    static void Empty(const std::filesystem::path& directory);
};

} // namespace lorimel
