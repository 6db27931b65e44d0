#pragma once

#include "engine/core/Json.h"
#include "pack/NameIndex.h"
#include "pack/PackCache.h"
#include "pack/PackedAsset.h"
#include "pack/Problems.h"
#include "pack/checks/CodeStrings.h"

#include <deque>

namespace lorimel::pack {

inline constexpr const char* kTextTable = "global_localization";

struct TableRow {
    std::string source;
    Json fields;
};

/// The content as it is being packed: the sources that steps read, and the assets that they add, from any thread.
class Content {
public:
    Content(const SourceTree& sourceTree, const PackCache& packCache) : sources(sourceTree), cache(packCache) {}

    /// The bytes may refer to any asset of any step by short name. Reports an asset that was added before.
    void Add(const SourceFile& file, AssetId id, std::string bytes);

    /// By path or short name; null when there is none. Throws when the name fits several.
    const PackedAsset* Find(const std::string& kind, const std::string& name) const;
    /// By its whole path only, as the game would load it.
    bool Has(const std::string& kind, const std::string& path) const;

    /// Keeps a PNG for drawings that say `href="model:NAME"`.
    void AddModelPicture(const std::string& name, std::string_view png);
    /// The drawing with those pictures written into it. Throws when one is missing.
    std::string WithModelPictures(std::string svg) const;

    const std::deque<PackedAsset>& Assets() const { return assets_; }
    std::deque<PackedAsset>& Assets() { return assets_; }

    const SourceTree& sources;
    const PackCache& cache;
    Problems problems;
    /// By table name, for the cross-checks.
    std::map<std::string, std::vector<TableRow>> tables;
    /// The literals of the game's code, for the cross-checks; empty when it was not read.
    std::vector<CodeString> code;

private:
    std::mutex mutex_;
    std::map<std::string, std::string> modelPictures_;
    std::deque<PackedAsset> assets_;
    std::map<AssetId, const PackedAsset*> byKey_;
    std::map<std::string, NameIndex<PackedAsset>> byKind_;
};

} // namespace lorimel::pack
