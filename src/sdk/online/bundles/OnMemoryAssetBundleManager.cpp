/*
 * Keeps open bundles by name with a count that lookups raise and unloads lower. Dropping an entry
 * gives up only this map's share of the bundle; whoever still holds a pointer keeps it alive.
 */
#include "sdk/online/bundles/OnMemoryAssetBundleManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Strings.h"
#include "sdk/online/bundles/VersionInfo.h"

namespace lorimel {

void OnMemoryAssetBundleManager::AddAssetBundle(const std::shared_ptr<AssetBundle>& assetBundle,
                                                const AssetBundleInfo& abInfo)
{
    if (!assetBundle)
        return;
    // A bundle that no manifest lists may be an activity's, whose name has "_" for each "/".
    const std::string& name = assetBundle->Name();
    const bool isFlatName = abInfo.AssetBundleName.empty() && name.find('/') == std::string::npos;
    // An unlisted "ui_shop" is filed as "ui/shop". A name already taken keeps its bundle and
    // count.
    if (!bundles_.try_emplace(isFlatName ? ReplaceAll(name, "_", "/") : name, assetBundle).second)
        throw std::logic_error("the bundle " + name + " is open already");
}

std::shared_ptr<AssetBundle> OnMemoryAssetBundleManager::GetAssetBundle(const std::string& assetBundleName)
{
    const auto found = bundles_.find(assetBundleName);
    if (found == bundles_.end())
        return nullptr;
    found->second.AddRef();
    return found->second.bundle;
}

std::vector<std::string> OnMemoryAssetBundleManager::GetNoOnMemoryNames(std::vector<std::string> assetBundleNames) const
{
    // Asking this way leaves the counts alone, unlike `GetAssetBundle`.
    std::erase_if(assetBundleNames, [this](const std::string& name) { return CheckAssetBundleExists(name); });
    return assetBundleNames;
}

void OnMemoryAssetBundleManager::Unload(const std::string& assetBundleName)
{
    const auto found = bundles_.find(assetBundleName);
    if (found == bundles_.end())
        return;
    found->second.Unload();
    // A bundle enters at 0, so an unload without any hit closes it at -1. After two hits, the
    // first unload leaves it open at 1.
    if (found->second.RefCount <= 0)
        bundles_.erase(found);
}

} // namespace lorimel
