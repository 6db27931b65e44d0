#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lorimel {

/// The key-value store that outlives a run. Values are read from memory; changes reach the disk together, in one
/// transaction, at the end of their frame or on `Save`; those of the first frame after the file opened, in which the
/// game boots, at the end of the next. Until a file is opened the store lives in memory only.
///
/// A key holds one value of one kind: asked for as another kind, it gives the fallback.
class Preferences {
public:
    /// Replaces the content with the file's, creating the file for its owner's eyes only. A file that cannot be read
    /// is set aside under another name, and the store starts empty. One that can only be read, on a full disk or in a
    /// read-only folder, is read; the changes are written once it can be opened for writing.
    ///
    /// Throws, in words meant for the player, when the file is one that a newer version wrote (and is left as it is)
    /// or its path is too long to be opened.
    static void Open(const std::filesystem::path& file);
    /// Throws as `Open` does, for a file that a newer version wrote or a path too long, and changes nothing: so the
    /// start can refuse before any window opens.
    static void Probe(const std::filesystem::path& file);
    /// Saves, lets go of the file and empties the store.
    static void Close();

    static bool HasKey(std::string_view key);
    /// In alphabetical order.
    static std::vector<std::string> Keys();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes all changes or none. A failure is logged and gives false; the changes then wait for the next attempt.
    static bool Save();
    /// Whether the last attempt to write failed, or the file could not yet be opened for writing.
    static bool IsFailing();

    struct Failure {
        std::filesystem::path path;
        /// The system's reason; a full disk is std::errc::no_space_on_device.
        std::error_code error;
    };
    /// Why the store is failing, while it is.
    static std::optional<Failure> LastFailure();
};

} // namespace lorimel
