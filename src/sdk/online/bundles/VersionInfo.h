/// The manifest: which bundles make up a version of the content, in which groups, and what each file's digest is.
#pragma once

#include "engine/core/JsonFwd.h"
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
    /// The length of the file as it is stored and served. A file host that announces another is not believed.
    std::optional<std::int64_t> Size;

    LORIMEL_DESCRIBE(AssetBundleInfo, void, AssetBundleName, DependenciesBundleNames, HashString, Crc, Size)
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
    /// Nothing for a text that is not a manifest at all. A group or a bundle entry that cannot be used (a name that
    /// leads out of the download folder, a digest that is not one, a field of the wrong kind, a number past its bound)
    /// is left out on its own, with a line in the log, and the rest is kept.
    static std::optional<VersionInfo> FromText(std::string_view text);
    /// The same, from text already read as JSON.
    static std::optional<VersionInfo> FromJson(const Json& json);
    std::string ToText() const;

    /// Ignores a name that is already there.
    void Add(const std::string& key, const VersionItemInfo& value);

    Checked<const AssetBundleInfo> FindBundle(const std::string& key, const std::string& name) const;
    /// The entry of that name and digest, in whichever group holds it.
    Checked<const AssetBundleInfo> FindBundleWithHash(const std::string& name, std::string_view hash) const;
    /// These give empty results for an unknown group or bundle.
    std::vector<std::string> GetAssetBundlesByKey(const std::string& key) const;
    std::string GetAssetBundleByKeyAndName(const std::string& key, const std::string& name) const;
    std::string GetAssetBundleHash(const std::string& key, const std::string& name) const;

    std::string Version;
    OrderedMap<std::string, VersionItemInfo> ResGroups;

    LORIMEL_DESCRIBE(VersionInfo, void, Version, ResGroups)
};

} // namespace lorimel
