/*
 * Plain byte-wise text helpers that take views and ignore the locale. Trim returns a view into its
 * argument, valid only as long as that text; the others return new strings.
 */
#include "engine/core/Strings.h"

namespace lorimel {

namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    constexpr int kLetters = 26;
    std::string shifted{text};
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + kLetters)
            c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; the last piece has no separator after it and is added below
    // the loop.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // The search resumes after each match, so inserted text is not searched again: "aaa" with "aa"
    // to "b" gives "ba". An empty `from` would match forever, hence the check.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

} // namespace lorimel
