#include "sdk/online/bundles/VersionInfo.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeOf.h"
#include "sdk/online/bundles/FilePathTools.h"

namespace lorimel {
namespace {

void RequireSafeNames(const VersionInfo& manifest)
{
    for (const auto& [groupName, group] : manifest.ResGroups) {
        for (const auto& [name, bundle] : group.AssetBundles) {
            const auto isSafe = FilePathTools::IsSafeBundleName;
            if (!isSafe(name) || !(bundle.AssetBundleName.empty() || isSafe(bundle.AssetBundleName)) ||
                !std::ranges::all_of(bundle.DependenciesBundleNames, isSafe))
                throw std::runtime_error("the entry \"" + name + "\" leads out of the download folder");
        }
    }
}

template <class Value>
void AddOnce(OrderedMap<std::string, Value>& map, const std::string& key, const Value& value)
{
    if (map.contains(key))
        Log::Info("the manifest has {} already", key);
    else
        map[key] = value;
}

} // namespace

void VersionItemInfo::Add(const std::string& key, const AssetBundleInfo& value)
{
    AddOnce(AssetBundles, key, value);
}

std::optional<VersionInfo> VersionInfo::FromText(std::string_view text)
{
    try {
        VersionInfo manifest;
        ReadJson(manifest, ParseJson(text));
        RequireSafeNames(manifest);
        return manifest;
    } catch (const std::exception& error) {
        Log::Warning("invalid manifest: {}", error.what());
        return std::nullopt;
    }
}

std::string VersionInfo::ToText() const
{
    return lorimel::ToText(WriteJson(*this));
}

void VersionInfo::Add(const std::string& key, const VersionItemInfo& value)
{
    AddOnce(ResGroups, key, value);
}

Checked<const AssetBundleInfo> VersionInfo::FindBundle(const std::string& key, const std::string& name) const
{
    const Checked<const VersionItemInfo> group = ResGroups.Find(key);
    return group ? group->AssetBundles.Find(name) : nullptr;
}

std::vector<std::string> VersionInfo::GetAssetBundlesByKey(const std::string& key) const
{
    std::vector<std::string> names;
    if (const Checked<const VersionItemInfo> group = ResGroups.Find(key)) {
        for (const auto& [name, bundle] : group->AssetBundles)
            names.push_back(name);
    }
    return names;
}

std::string VersionInfo::GetAssetBundleByKeyAndName(const std::string& key, const std::string& name) const
{
    const Checked<const AssetBundleInfo> bundle = FindBundle(key, name);
    return bundle ? bundle->AssetBundleName : "";
}

std::string VersionInfo::GetAssetBundleHash(const std::string& key, const std::string& name) const
{
    const Checked<const AssetBundleInfo> bundle = FindBundle(key, name);
    return bundle ? bundle->HashString : "";
}

} // namespace lorimel
