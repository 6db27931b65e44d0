#pragma once

#include "engine/core/Immortal.h"

#include <map>
#include <string>

namespace lorimel {

class TypeInfo;

/// The live rows of a `CachedTable`, for tools that know a row only by its description.
struct LoadedTable {
    /// Those that the game has asked for so far, by the name of their row class.
    static std::map<std::string, LoadedTable>& All() { return Immortal<std::map<std::string, LoadedTable>>(); }

    const TypeInfo* rowType = nullptr;
    /// By id.
    const std::map<int, void*>* rows = nullptr;
};

} // namespace lorimel
