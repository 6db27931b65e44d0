/*
 * Turns ranges into text and back. Parse tries each opening bracket until one starts two unsigned
 * numbers: in "((1,2)" the first leaves "(1" as a bound and is passed over, the second gives 1 and
 * 2.
 */
#include "match/board/kit/FloatRange.h"

#include "engine/core/Strings.h"
#include "match/board/kit/FormatError.h"

#include <fmt/format.h>

namespace lorimel {
namespace {

std::optional<float> ParseUnsigned(const std::string& text)
{
    const bool plain = text.find_first_not_of("0123456789.") == text.npos && !text.ends_with('.');
    return plain ? ParseNumber<float>(text) : std::nullopt;
}

} // namespace

FloatRange FloatRange::Parse(const std::string& raw)
{
    for (auto open = raw.find('('); open != raw.npos; open = raw.find('(', open + 1)) {
        const auto close = raw.find(')', open);
        // Without a closing bracket the count is huge and substr merely runs to the end; the test
        // below then rejects the result.
        const std::vector<std::string> bounds = Split(raw.substr(open + 1, close - open - 1), ',');
        if (close != raw.npos && bounds.size() == 2 && ParseUnsigned(bounds[0]) && ParseUnsigned(bounds[1]))
            return {*ParseUnsigned(bounds[0]), *ParseUnsigned(bounds[1])};
    }
    throw FormatError(
        fmt::format("Can't to parse \"{}\" to FloatRange format. It must have next format: (float,float)", raw));
}

std::string FloatRange::ToString() const
{
    return fmt::format("({},{})", min, max);
}

} // namespace lorimel
