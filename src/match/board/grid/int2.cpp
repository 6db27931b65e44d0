/*
 * Turns coordinates into text and back. Parse tries each opening bracket in turn, and Take eats a
 * number and its closing character from a shrinking view. So "((3, -4)" fails at the first bracket
 * and gives 3 and -4 at the second.
 */
#include "match/board/grid/int2.h"

#include "engine/core/Strings.h"
#include "match/board/kit/FormatError.h"

#include <fmt/format.h>

namespace lorimel {
namespace {

/// Reads a number that `closer` follows, and moves on past both.
std::optional<int> Take(std::string_view& text, char closer)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (error != std::errc{} || !text.starts_with(closer))
        return std::nullopt;
    text.remove_prefix(1);
    return number;
}

} // namespace

int2 int2::Parse(std::string_view text)
{
    for (auto open = text.find('('); open != text.npos; open = text.find('(', open + 1)) {
        std::string_view rest = text.substr(open + 1);
        const std::optional<int> x = Take(rest, ',');
        // std::from_chars skips no leading blanks, so the one that ToString puts after the comma
        // has to go first.
        rest = Trim(rest);
        if (const std::optional<int> y = Take(rest, ')'); x && y)
            return {*x, *y};
    }
    throw FormatError(fmt::format("Can't to parse \"{}\" to int2 format. It must have next format: (int,int)", text));
}

std::string int2::ToString() const
{
    return fmt::format("({}, {})", x, y);
}

} // namespace lorimel
