#pragma once

#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "sdk/core/Manager.h"
#include "sdk/online/bundles/OnMemoryAssetBundleManager.h"

#include <unordered_map>

namespace lorimel {

class AssetBundleLoadQueue;
class Sprite;
class SpriteAtlas;

/// Where the game gets its assets. "UI/Shop/Cell" is the asset "cell" of the bundle "ui/shop.ab" in the download
/// folder; the manager opens that bundle with those it depends on, and keeps both bundles and assets for a while.
class ResourcesManager final : public Manager<ResourcesManager> {
public:
    ResourcesManager();
    ~ResourcesManager() override;

    /// T is an asset class, or SceneObject for a template. Empty when there is none; never throws.
    template <class T>
    Loaded<T> LoadResource(std::string_view name)
    {
        return AsLoaded<T>(LoadResource(name, KindOf<T>()));
    }

    /// Calls back exactly once: at once for a cached asset, otherwise on a later frame; with nothing on failure.
    template <class T>
    void LoadResourceAsync(std::string_view name, std::function<void(Loaded<T>)> onFinished)
    {
        LoadResourceAsync(name, KindOf<T>(), [onFinished = std::move(onFinished)](const AssetRef<Asset>& asset) {
            onFinished(AsLoaded<T>(asset));
        });
    }

    AssetRef<SpriteAtlas> LoadSpriteAtlas(std::string_view name);
    /// Empty when the atlas lacks the sprite. Throws when there is no such atlas.
    AssetRef<Sprite> GetSprite(std::string_view atlasPath, std::string_view spriteName);
    void AddAtlasPrefix(std::string prefix) { atlasPrefixList_.push_back(std::move(prefix)); }
    /// Looks for atlases under their low-definition names.
    void UseSDAtlas(bool useSd) { useSdAtlas_ = useSd; }

    void SetBundleCacheDuration(int seconds) { bundleCacheDuration_ = seconds; }
    void SetObjectCacheDuration(int seconds) { objectCacheDuration_ = seconds; }
    /// Nothing is released until Clear.
    void SetAlwaysCache(bool alwaysCache) { alwaysCache_ = alwaysCache; }
    bool AlwaysCache() const { return alwaysCache_; }

    /// Assets go as soon as nothing holds them; this sweeps up what is remembered of them.
    void UnLoadAllCache();
    /// Forgets the cached assets and closes every bundle.
    void Clear();

    OnMemoryAssetBundleManager& AssetBundleCache() { return bundles_; }

private:
    using AssetCallback = std::function<void(const AssetRef<Asset>&)>;

    struct CacheObject {
        AssetRef<Asset> obj;
        const AssetKind* kind = nullptr;
        double time = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    AssetRef<Asset> LoadResource(std::string_view name, const AssetKind& kind);
    AssetRef<Asset> SubLoadResource(const std::string& path, const AssetKind& kind);
    /// One load's way through the dependencies.
    struct Walk {
        /// The name of each bundle that it had to open.
        std::vector<std::string> opened;
        /// The least depth at which each bundle was reached, below which its dependencies need no second visit.
        std::unordered_map<std::string, int> reached;
    };
    std::shared_ptr<AssetBundle> LoadBundle(const std::string& path, Walk& walk, int depth);
    /// Loads from `bundle`, mending any bundle that turns out to have changed since it was opened.
    AssetRef<Asset> LoadMending(std::shared_ptr<AssetBundle> bundle, const std::string& path, const AssetKind& kind);
    /// Mends a bundle whose file changed since it was opened, as a start would mend it, and opens it in its place.
    std::shared_ptr<AssetBundle> MendBundle(const std::string& name, std::string_view why);
    Routine UnloadAssetbundle(std::vector<std::string> list);

    void LoadResourceAsync(std::string_view name, const AssetKind& kind, AssetCallback onFinished);
    Routine LoadFromAssetBundle(std::shared_ptr<AssetBundle> bundle, std::string path, const AssetKind* kind,
                                AssetCallback onFinished);

    AssetRef<Asset> TryGetCoValue(const std::string& path, const AssetKind& kind) const;
    void AddCache(const std::string& path, const AssetKind& kind, AssetRef<Asset> obj);
    void TryClearCache();

    OnMemoryAssetBundleManager bundles_;
    std::unique_ptr<AssetBundleLoadQueue> loadQueue_;
    std::unordered_map<std::string, CacheObject> dicCacheObject_;
    std::unordered_map<std::string, AssetRef<SpriteAtlas>> loadedAtlasDict_;
    std::vector<std::string> atlasPrefixList_{"SpriteAtlas/"};
    int bundleCacheDuration_ = 20;
    int objectCacheDuration_ = 120;
    bool alwaysCache_ = false;
    bool useSdAtlas_ = false;
};

} // namespace lorimel
