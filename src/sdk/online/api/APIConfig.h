#pragma once

#include "engine/core/Checked.h"
#include "protocol/Routes.h"

#include <map>

namespace lorimel {

/// The client's route table, by request name: the SDK's routes, then the game's own.
class APIConfig {
public:
    using Entries = std::map<std::string_view, APIEntry>;

    static const Entries& APIEntries();
    static Checked<const APIEntry> Find(std::string_view requestName);

protected:
    /// Throws for a request that has a route already.
    static void Add(Entries& entries, std::span<const Route> routes);

private:
    static void Load(Entries& entries) { Add(entries, BaseRoutes()); }
};

/// Where routes that only this game has would be added.
class LorimelAPIConfig final : public APIConfig {
public:
    static void Load(Entries& entries) { Add(entries, {}); }
};

} // namespace lorimel
