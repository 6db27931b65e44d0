/*
 * Reads a JSON value through a pointer into the parsed tree and converts it only when asked.
 * Number() feeds the lenient numeric reads and falls back on parsing Text(), while the strict
 * reads start from Text() and throw. A lookup in an empty node gives another empty node, so
 * lookups can be chained without checks.
 */
#include "match/board/level/LevelNode.h"

#include "engine/core/Math.h"
#include "engine/core/NumberFits.h"
#include "engine/core/Strings.h"

namespace lorimel {

Json LevelNode::Parse(std::string_view text)
{
    try {
        return ParseJson(text);
    } catch (const std::exception& error) {
        throw FormatError(error.what());
    }
}

LevelNode LevelNode::operator[](const char* key) const
{
    if (!json_)
        return {};
    const auto found = json_->find(key);
    return found == json_->end() ? LevelNode{} : LevelNode{*found};
}

double LevelNode::Number() const
{
    const double number = json_ && json_->is_number() ? json_->get<double>() : ParseNumber<double>(Text()).value_or(0);
    // Keeps infinities and NaN away from the casts in Float() and Int().
    return std::isfinite(number) ? number : 0;
}

float LevelNode::Float() const
{
    const double number = Number();
    return NumberFits<float>(number) ? static_cast<float>(number) : 0;
}

int LevelNode::Int() const
{
    // Truncating first leaves the rounding nothing to decide: 2.7 gives 2 and -2.7 gives -2.
    return RoundToInt(std::trunc(Number()));
}

bool LevelNode::Bool() const
{
    // Any non-empty text other than "false", in whatever case, is true, so the text "0" is true
    // too.
    return !Text().empty() && ToLower(Text()) != "false";
}

std::string LevelNode::Text() const
{
    if (!json_)
        return {};
    return json_->is_string() ? json_->get<std::string>() : ToText(*json_);
}

int LevelNode::WholeNumber() const
{
    const std::optional<int> number = ParseNumber<int>(Text());
    if (!number)
        throw FormatError("\"" + Text() + "\" is neither a known name nor a whole number");
    return *number;
}

std::vector<int> LevelNode::NumbersInText() const
{
    const Json list = Parse(Text());
    if (!list.is_array())
        throw FormatError("\"" + Text() + "\" is no list of numbers");
    // The nodes point into `list`, which lives until the numbers are copied out.
    return LevelNode{list}.List([](LevelNode number) { return number.WholeNumber(); });
}

} // namespace lorimel
