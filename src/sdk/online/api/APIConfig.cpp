/*
 * Builds the route table once, on first use, and answers lookups by request name from it.
 */
#include "sdk/online/api/APIConfig.h"

#include <stdexcept>

namespace lorimel {

const APIConfig::Entries& APIConfig::APIEntries()
{
    // When Add throws for a doubled request the table stays unbuilt, and the next call tries again
    // and throws anew.
    static const Entries table = [] {
        Entries entries;
        Load(entries);
        LorimelAPIConfig::Load(entries);
        return entries;
    }();
    return table;
}

Checked<const APIEntry> APIConfig::Find(std::string_view requestName)
{
    const auto found = APIEntries().find(requestName);
    return found == APIEntries().end() ? nullptr : &found->second;
}

void APIConfig::Add(Entries& entries, std::span<const Route> routes)
{
    for (const Route& route : routes) {
        if (!entries.emplace(route.request, route.entry).second)
            throw std::logic_error{"a second route for " + std::string{route.request}};
    }
}

} // namespace lorimel
