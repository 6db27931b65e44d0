/// The string literals of the game's own code, so that the content check can find what the code names: a text key, a
/// picture. Comments are passed over; escapes are kept as they are written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::pack {

struct CodeString {
    /// From the code folder's parent, as "src/ui/Toast.cpp".
    std::string file;
    int line = 0;
    std::string text;
    /// The name just before the bracket that the literal opens, as `GetLocalKey` in `GetLocalKey("Tips")`.
    std::string callee;

    /// "src/ui/Toast.cpp:12"
    std::string Where() const { return file + ":" + std::to_string(line); }
};

/// Every literal of the C++ sources in `source`, in one file.
std::vector<CodeString> ReadCodeStrings(std::string_view source, const std::string& file);

/// Every literal of the C++ files below `folder`, file by file in the order of their names.
std::vector<CodeString> ReadCodeStrings(const std::filesystem::path& folder);

} // namespace lorimel::pack
