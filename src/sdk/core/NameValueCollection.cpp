/*
 * Finds names by a linear search through the pairs, shared by adding and reading.
 */
#include "sdk/core/NameValueCollection.h"

#include <algorithm>
#include <cctype>

namespace lorimel {

namespace {

auto Named(std::string_view name)
{
    return [name](const NameValueCollection::Pair& pair) {
        // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative
        // values, for which its behaviour is undefined.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return std::ranges::equal(pair.name, name, {}, lower, lower);
    };
}

} // namespace

void NameValueCollection::Add(std::string_view name, std::string_view value)
{
    // Adding "a" with "1" and then "A" with "2" leaves one pair, "a" with "1,2".
    const auto found = std::ranges::find_if(pairs_, Named(name));
    if (found == pairs_.end())
        pairs_.push_back({std::string{name}, std::string{value}});
    else
        found->value.append(",").append(value);
}

std::optional<std::string> NameValueCollection::Get(std::string_view name) const
{
    const auto found = std::ranges::find_if(pairs_, Named(name));
    if (found == pairs_.end())
        return std::nullopt;
    return found->value;
}

} // namespace lorimel
