/*
 * Flattens script files into one list of commands, each with its place. AddFile hands every line
 * to AddLine, which calls AddFile again for an include, so the included commands land in lines_ at
 * the point of the include. Commands added before an error stay in lines_.
 */
#include "drive/Script.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

constexpr int kDeepestInclude = 16;

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    // The text is trimmed anew for each word. A "#" in quotes is kept, since the word then starts
    // with the quote, and so is one inside a word, as in a#b.
    while (!(text = Trim(text)).empty() && text.front() != '#') {
        const bool quoted = text.front() == '"';
        text.remove_prefix(quoted ? 1 : 0);
        const std::size_t end = text.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos)
            throw std::runtime_error("a quote is left open");
        words.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return words;
}

} // namespace

void Script::AddFile(const std::filesystem::path& file, int depth)
{
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    int number = 0;
    for (const std::string& line : Split(*text, '\n'))
        AddLine(line, fmt::format("{}:{}", file.string(), ++number), file.parent_path(), depth);
}

void Script::AddLine(const std::string& text, const std::string& place, const std::filesystem::path& folder, int depth)
{
    try {
        std::vector<std::string> words = SplitWords(text);
        if (words.empty())
            return;
        if (words.front() != "include")
            lines_.push_back({place, std::string(Trim(text)), std::move(words)});
        else if (words.size() == 2 && depth < kDeepestInclude)
            AddFile(folder / words[1], depth + 1);
        else
            throw std::runtime_error("include takes one file, which must not include itself");
    } catch (const std::runtime_error& error) {
        // Each level of includes puts its own place in front, as in "a.txt:3: b.txt:2: a quote is
        // left open".
        throw std::runtime_error(place + ": " + error.what());
    }
}

} // namespace lorimel::drive
