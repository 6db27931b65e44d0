#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lorimel {

/// Whole files, by full path. Those that write make the folders first, and throw when they fail.
class AssetUtil {
public:
    using Path = std::filesystem::path;

    /// UTF-8, or UTF-16 when a byte-order mark says so. Nothing for a missing file; throws for an unreadable one.
    static std::optional<std::string> ReadTextFromLocal(const Path& path);
    static std::optional<std::string> ReadTextFromPersistent(const Path& path) { return ReadTextFromLocal(path); }
    static bool FileExistAtPersistent(const Path& filePath);

    static void SaveBytesToPersistent(const Path& filePath, std::string_view bytes);
    static void SaveTextToPersistent(const Path& filePath, std::string_view text)
    {
        SaveBytesToPersistent(filePath, text);
    }
    static void AppendTextToPersistent(const Path& filePath, std::string_view text);

    /// Copies a tree over another, without its ".lab" files. After a failure, what was copied stays.
    static bool CopyFiles(const Path& sourcePath, const Path& savePath);

    /// In lower-case hexadecimal; empty when the file cannot be read.
    static std::string GetMD5FromFile(const Path& fileName);

    /// Adds a line to Logs/NAME.txt in the data folder. A failure is only logged.
    static void ExportLog(const std::string& content, const std::string& logName);
};

} // namespace lorimel
