/*
 * Translates between enum values and names by searching entries cut from a comma-separated list.
 */
#include "engine/reflect/Describe.h"

#include "engine/core/Strings.h"

namespace lorimel {

std::string EnumNames::NameOf(std::int64_t value) const
{
    for (const Entry& entry : entries_) {
        // With two names for one value, the first described wins.
        if (entry.value == value)
            return std::string{entry.name};
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumNames::ValueOf(std::string_view name) const
{
    for (const Entry& entry : entries_) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

void EnumNames::AddNext(std::string_view& remainingNames, std::int64_t value)
{
    const std::string_view name = remainingNames.substr(0, remainingNames.find(','));
    entries_.push_back({Trim(name), value});
    // Drops the comma too, so "Right, Top" leaves " Top"; after the last name, min stops at the
    // end.
    remainingNames.remove_prefix(std::min(name.size() + 1, remainingNames.size()));
}

} // namespace lorimel
