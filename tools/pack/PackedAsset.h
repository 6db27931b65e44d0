#pragma once

#include "pack/SourceTree.h"

#include <compare>
#include <set>

namespace lorimel::pack {

/// Assets of different kinds may share a path.
struct AssetId {
    std::string path;
    std::string kind;

    auto operator<=>(const AssetId&) const = default;
};

/// An asset in its stored form.
struct PackedAsset {
    AssetId id;
    std::string bytes;
    /// The name of the source file, for error messages.
    std::string source;
    /// Only its group and whether it is packaged matter here.
    Placement placement;
    /// The assets that decoding it loads, and the names that it has for them. The linker fills in both.
    std::set<const PackedAsset*> references;
    std::string links;
};

} // namespace lorimel::pack
