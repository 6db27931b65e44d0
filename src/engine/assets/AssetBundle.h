#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/assets/TemplateAsset.h"

#include <unordered_map>

namespace lorimel {

/// An open bundle. It closes when the last owner lets go; the assets loaded from it stay usable.
///
/// An asset is decoded once and shared for as long as anything holds it, however often its bundle is opened. What it
/// refers to is looked for in its own bundle, then in the other open ones, then among the packaged resources.
class AssetBundle {
public:
    /// Throws AssetError when the bytes were cut short or altered.
    static std::shared_ptr<AssetBundle> Open(std::string bytes);

    const std::string& Name() const { return name_; }

    /// By its whole path, in any case. Empty when the bundle holds no such asset; throws when it cannot be decoded.
    AssetRef<Asset> Load(std::string_view path, const AssetKind& kind) const;

    template <class T>
    Loaded<T> Load(std::string_view path) const
    {
        return AsLoaded<T>(Load(path, KindOf<T>()));
    }

    /// Drops what is remembered of assets that nothing holds any more.
    static void ForgetUnusedAssets();

private:
    explicit AssetBundle(std::string bytes);

    AssetRef<Asset> Decode(const BundleEntry& entry, const AssetKind& kind) const;
    AssetRef<Asset> LoadReference(std::string_view path, const AssetKind& kind) const;

    std::shared_ptr<const std::string> bytes_;
    std::string name_;
    std::unordered_map<std::string, BundleEntry> entries_;
};

} // namespace lorimel
