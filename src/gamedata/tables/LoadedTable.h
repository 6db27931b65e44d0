#pragma once

#include "engine/core/Immortal.h"

#include <map>
#include <string>
#include <utility>

namespace lorimel {

class TypeInfo;

/// The live rows of a `CachedTable`, for tools that know a row only by its description.
struct LoadedTable {
    /// Those that the game has asked for so far, by the name of their row class.
    static std::map<std::string, LoadedTable>& All() { return Immortal<std::map<std::string, LoadedTable>>(); }

    /// Drops every cached table, so that each is read again when next asked for: for a process that starts another
    /// game over, as tests do. Rows and lists handed out before are invalid from then on.
    static void ForgetAll()
    {
        for (const auto& [name, table] : std::exchange(All(), {}))
            table.forget();
    }

    const TypeInfo* rowType = nullptr;
    /// By id.
    const std::map<int, void*>* rows = nullptr;
    void (*forget)() = nullptr;
};

} // namespace lorimel
