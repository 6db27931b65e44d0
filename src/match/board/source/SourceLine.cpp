/*
 * Cuts a level's text into statements and files each under its keyword or under the grid it
 * belongs to. Statements end at a line break or a semicolon and keep the number of their line for
 * error messages.
 */
#include "match/board/source/SourceLine.h"

#include "engine/core/Strings.h"

namespace lorimel::LevelSource {
namespace {

constexpr std::array kKeywords{"colors", "moves", "stars", "rockets", "note", "set",
                               "let",    "goal",  "mix",   "limit",   "pool", "refill"};

std::vector<std::string> WordsOf(std::string_view text)
{
    std::vector<std::string> words = Split(ReplaceAll(Trim(text), "\t", " "), ' ');
    std::erase(words, "");
    return words;
}

} // namespace

SourceLines SortLines(std::string_view text)
{
    SourceLines lines;
    std::string grid = "board";
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        // The comment is cut off first, so a semicolon inside it starts no statement.
        for (const std::string& statement : Split(line.substr(0, line.find("//")), ';')) {
            const std::vector<std::string> words = WordsOf(statement);
            if (words.empty())
                continue;
            // A lone `board` or `drop` switches the grid for the rows that follow. Whatever begins
            // with no keyword is a row.
            if (words.size() == 1 && (words[0] == "board" || words[0] == "drop"))
                grid = words[0];
            else if (std::ranges::find(kKeywords, words[0]) != kKeywords.end())
                lines[words[0]].push_back({number, {words.begin() + 1, words.end()}});
            else
                lines[grid].push_back({number, words});
        }
    }
    return lines;
}

} // namespace lorimel::LevelSource
