/// The manifest: which bundles make up a version of the content, in which groups, and what each file's digest is.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Describe.h"

namespace lorimel {

struct AssetBundleInfo {
    std::string AssetBundleName;
    std::vector<std::string> DependenciesBundleNames;
    /// The MD5 of the file as it is stored and served.
    std::string HashString;
    /// Carried along, never checked.
    std::uint32_t Crc = 0;

    LORIMEL_DESCRIBE(AssetBundleInfo, void, AssetBundleName, DependenciesBundleNames, HashString, Crc)
};

/// One group of bundles.
struct VersionItemInfo {
    using Bundles = OrderedMap<std::string, AssetBundleInfo>;

    /// Ignores a name that is already there.
    void Add(const std::string& key, const AssetBundleInfo& value);
    void Refresh(const Bundles& remoteDict) { AssetBundles = remoteDict; }
    void Refresh(const std::string& key, const AssetBundleInfo& value) { AssetBundles[key] = value; }

    Bundles AssetBundles;
    std::string Version;
    /// Whether its bundles are brought up to date together, rather than one by one on request.
    bool UpdateWholeGroup = false;

    LORIMEL_DESCRIBE(VersionItemInfo, void, AssetBundles, Version, UpdateWholeGroup)
};

struct VersionInfo {
    /// Nothing for a text that is not a manifest, or that names a bundle outside the download folder.
    static std::optional<VersionInfo> FromText(std::string_view text);
    std::string ToText() const;

    /// Ignores a name that is already there.
    void Add(const std::string& key, const VersionItemInfo& value);

    Checked<const AssetBundleInfo> FindBundle(const std::string& key, const std::string& name) const;
    /// These give empty results for an unknown group or bundle.
    std::vector<std::string> GetAssetBundlesByKey(const std::string& key) const;
    std::string GetAssetBundleByKeyAndName(const std::string& key, const std::string& name) const;
    std::string GetAssetBundleHash(const std::string& key, const std::string& name) const;

    std::string Version;
    OrderedMap<std::string, VersionItemInfo> ResGroups;

    LORIMEL_DESCRIBE(VersionInfo, void, Version, ResGroups)
};

} // namespace lorimel
