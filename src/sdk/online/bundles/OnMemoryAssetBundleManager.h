#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lorimel {

class AssetBundle;
struct AssetBundleInfo;

struct OnMemoryAssetBundle {
    void AddRef() { ++RefCount; }
    void Unload() { --RefCount; }

    std::shared_ptr<AssetBundle> bundle;
    /// How often it was found here since it was opened, less the releases.
    int RefCount = 0;
};

/// The bundles that are open. Closing one leaves the assets loaded from it usable.
class OnMemoryAssetBundleManager {
public:
    /// Ignores null. Throws for a name that is already here.
    void AddAssetBundle(const std::shared_ptr<AssetBundle>& assetBundle, const AssetBundleInfo& abInfo);

    /// Null when it is not open. A hit adds one to its count.
    std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& assetBundleName);
    bool CheckAssetBundleExists(const std::string& assetBundleName) const { return bundles_.contains(assetBundleName); }
    std::vector<std::string> GetNoOnMemoryNames(std::vector<std::string> assetBundleNames) const;

    /// Takes one from its count, and closes it when none is left.
    void Unload(const std::string& assetBundleName);
    /// Closes it whatever its count: its file is no longer what it read.
    void Forget(const std::string& assetBundleName) { bundles_.erase(assetBundleName); }
    void Clear() { bundles_.clear(); }

private:
    std::unordered_map<std::string, OnMemoryAssetBundle> bundles_;
};

} // namespace lorimel
