#pragma once

#include "engine/object/Asset.h"
#include "pack/Content.h"

namespace lorimel::pack {

/// Decodes every asset as the game will, with the game's own classes. That finds unknown components, fields and enum
/// names and dangling references, and tells which asset each short name means.
class Linker {
public:
    explicit Linker(Content& content) : content_(content) {}

    void LinkAll();

private:
    /// Empty for a broken asset, which has been reported.
    AssetRef<Asset> Link(PackedAsset& asset);
    AssetRef<Asset> Follow(PackedAsset& from, const std::string& kind, const std::string& name);

    Content& content_;
    std::map<const PackedAsset*, AssetRef<Asset>> decoded_;
    std::set<const PackedAsset*> beingLinked_;
};

} // namespace lorimel::pack
