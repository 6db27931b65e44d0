#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::drive {

struct ScriptLine {
    /// "file:number", for error messages.
    std::string place;
    std::string text;
    /// The command and its arguments.
    std::vector<std::string> words;
};

/// One command a line. Words are parted by blanks unless they stand in double quotes, and a word that starts with "#"
/// begins a comment. `include FILE` is replaced by that file's lines.
class Script {
public:
    /// These throw std::runtime_error, with the place, for a missing file or an open quote.
    void AddFile(const std::filesystem::path& file, int depth = 0);
    void AddLine(const std::string& text, const std::string& place, const std::filesystem::path& folder, int depth = 0);

    const std::vector<ScriptLine>& Lines() const { return lines_; }

private:
    std::vector<ScriptLine> lines_;
};

} // namespace lorimel::drive
