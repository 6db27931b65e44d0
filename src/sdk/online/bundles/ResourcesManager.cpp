#include "sdk/online/bundles/ResourcesManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/time/Time.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/AssetBundleLoadQueue.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {
namespace {

constexpr int kMaxDependencyDeep = 6;

/// A broken asset or bundle is logged, and counts as absent.
template <class Load>
auto OrNothing(std::string_view name, const Load& load) -> decltype(load())
{
    try {
        return load();
    } catch (const std::exception& error) {
        Log::Error("cannot load {}: {}", name, error.what());
        return nullptr;
    }
}

} // namespace

ResourcesManager::ResourcesManager() : loadQueue_(std::make_unique<AssetBundleLoadQueue>(bundles_)) {}

ResourcesManager::~ResourcesManager()
{
    AssetBundle::SetMender({});
    AssetBundle::SetOpener({});
}

void ResourcesManager::OnCreate()
{
    Manager::OnCreate();
    AssetConfigController::Instance().UseAssetBundle = true;
    // A picture decoded again after its copy on the device was freed reads its bundle's file anew.
    AssetBundle::SetMender([this](const std::string& name, std::string_view why) { return MendBundle(name, why); });
    // What an asset refers to lies in a bundle that the manifest did not name among those it depends on: it is opened
    // as a dependency would have been, where the manifest lists it.
    AssetBundle::SetOpener([this](const std::string& name) -> std::shared_ptr<AssetBundle> {
        if (VersionManager::Instance().GetAssetBundleInfo(name).AssetBundleName.empty())
            return nullptr;
        Walk walk;
        std::shared_ptr<AssetBundle> bundle = LoadBundle(name, walk, 0);
        if (!alwaysCache_ && !walk.opened.empty())
            StartRoutine(UnloadAssetbundle(std::move(walk.opened)));
        return bundle;
    });
}

void ResourcesManager::OnUpdate()
{
    // An older copy of a bundle of exactly the listed length, found by its digest once it was open: what is open of it
    // goes, and the next load opens what took its place.
    for (const std::string& name : MendBundlesUnlikeListed()) {
        bundles_.Forget(name);
        std::erase_if(dicCacheObject_, [&](const auto& entry) { return AssetPath::BundleName(entry.first) == name; });
    }
    loadQueue_->Update();
}

AssetRef<Asset> ResourcesManager::LoadResource(std::string_view name, const AssetKind& kind)
{
    return OrNothing(name, [&]() -> AssetRef<Asset> {
        if (!AssetConfigController::Instance().UseAssetBundle)
            return Resources::Load(name, kind);
        const std::string path = AssetPath::Key(name);
        if (AssetRef<Asset> cached = TryGetCoValue(path, kind))
            return cached;
        TryClearCache();
        return SubLoadResource(path, kind);
    });
}

AssetRef<Asset> ResourcesManager::SubLoadResource(const std::string& path, const AssetKind& kind)
{
    Walk walk;
    const std::shared_ptr<AssetBundle> bundle = LoadBundle(AssetPath::BundleName(path), walk, 0);
    if (!bundle) {
        DebugUtil::Log("Asset not found at path:{}", path);
        return nullptr;
    }
    if (!alwaysCache_ && !walk.opened.empty())
        StartRoutine(UnloadAssetbundle(std::move(walk.opened)));
    const AssetRef<Asset> asset = LoadMending(bundle, path, kind);
    AddCache(path, kind, asset);
    return asset;
}

std::shared_ptr<AssetBundle> ResourcesManager::LoadBundle(const std::string& path, Walk& walk, int depth)
{
    if (depth > kMaxDependencyDeep)
        return nullptr;
    std::shared_ptr<AssetBundle> bundle = bundles_.GetAssetBundle(path);
    const bool opened = !bundle;
    if (opened) {
        bundle = OpenDownloadedBundle(path);
        if (!bundle)
            return nullptr;
        walk.opened.push_back(path);
    }
    // A manifest may give bundles that are open already dependencies in circles, each on many: visited again at every
    // depth, they would be walked a number of times that grows as the power of the depth.
    if (const auto [reached, first] = walk.reached.try_emplace(path, depth); !first) {
        if (reached->second <= depth)
            return bundle;
        reached->second = depth;
    }
    // Taken once the bundle is open, and its dependencies copied: mending a bundle as it opens may change the local
    // manifest.
    const AssetBundleInfo& info = VersionManager::Instance().GetAssetBundleInfo(path);
    if (opened)
        bundles_.AddAssetBundle(bundle, info);
    const std::vector<std::string> dependencies = info.DependenciesBundleNames;
    for (const std::string& dependency : dependencies) {
        if (std::ranges::find(walk.opened, dependency) == walk.opened.end())
            LoadBundle(dependency, walk, depth + 1);
    }
    return bundle;
}

AssetRef<Asset> ResourcesManager::LoadMending(std::shared_ptr<AssetBundle> bundle, const std::string& path,
                                              const AssetKind& kind)
{
    std::vector<std::string> mended;
    for (;;) {
        try {
            return bundle->Load(path, kind);
        } catch (const BundleChanged& changed) {
            // The asset, or one it refers to, lay in a bundle whose file changed since it was opened: that bundle is
            // mended as a start would mend it, and the asset loaded again, once for each bundle.
            const std::string name = AssetPath::BundleName(changed.AssetPath());
            if (std::ranges::find(mended, name) != mended.end() || mended.size() > kMaxDependencyDeep)
                throw;
            mended.push_back(name);
            const std::shared_ptr<AssetBundle> reopened = MendBundle(name, changed.what());
            if (!reopened)
                throw;
            if (name == AssetPath::BundleName(path))
                bundle = reopened;
        }
    }
}

std::shared_ptr<AssetBundle> ResourcesManager::MendBundle(const std::string& name, std::string_view why)
{
    bundles_.Forget(name);
    const std::shared_ptr<AssetBundle> reopened = ReopenChangedBundle(name, why);
    if (reopened)
        bundles_.AddAssetBundle(reopened, VersionManager::Instance().GetAssetBundleInfo(name));
    return reopened;
}

Routine ResourcesManager::UnloadAssetbundle(std::vector<std::string> list)
{
    co_yield Seconds{static_cast<float>(bundleCacheDuration_)};
    for (const std::string& name : list)
        bundles_.Unload(name);
}

void ResourcesManager::LoadResourceAsync(std::string_view name, const AssetKind& kind, AssetCallback onFinished)
{
    const std::string path = AssetPath::Key(name);
    if (!AssetConfigController::Instance().UseAssetBundle) {
        onFinished(LoadResource(name, kind));
        return;
    }
    // Unlike a load that waits, a live cache entry answers at once as it is: with nothing when it holds
    // another kind of asset under the same path.
    if (const auto cached = dicCacheObject_.find(path); cached != dicCacheObject_.end() && cached->second.obj) {
        onFinished(cached->second.kind == &kind ? cached->second.obj : nullptr);
        return;
    }
    TryClearCache();
    loadQueue_->LoadAssetBundleAsync(AssetPath::BundleName(path),
                                     [=, this, kind = &kind](std::shared_ptr<AssetBundle> bundle) {
                                         StartRoutine(LoadFromAssetBundle(std::move(bundle), path, kind, onFinished));
                                     });
}

Routine ResourcesManager::LoadFromAssetBundle(std::shared_ptr<AssetBundle> bundle, std::string path,
                                              const AssetKind* kind, AssetCallback onFinished)
{
    const AssetRef<Asset> asset = bundle ? OrNothing(path, [&] { return LoadMending(bundle, path, *kind); }) : nullptr;
    AddCache(path, *kind, asset);
    co_yield NextFrame{};
    onFinished(asset);
}

AssetRef<SpriteAtlas> ResourcesManager::LoadSpriteAtlas(std::string_view name)
{
    const std::string key = std::string(name) + (useSdAtlas_ ? ".SD" : "");
    if (const auto known = loadedAtlasDict_.find(key); known != loadedAtlasDict_.end())
        return known->second;
    for (const std::string& prefix : atlasPrefixList_) {
        if (const AssetRef<SpriteAtlas> atlas = LoadResource<SpriteAtlas>(prefix + key))
            return loadedAtlasDict_[key] = atlas;
    }
    return nullptr;
}

AssetRef<Sprite> ResourcesManager::GetSprite(std::string_view atlasPath, std::string_view spriteName)
{
    const AssetRef<SpriteAtlas> atlas = LoadSpriteAtlas(atlasPath);
    if (!atlas)
        throw AssetError("there is no atlas " + std::string(atlasPath));
    return atlas->GetSprite(spriteName);
}

void ResourcesManager::UnLoadAllCache()
{
    AssetBundle::ForgetUnusedAssets();
}

void ResourcesManager::Clear()
{
    dicCacheObject_.clear();
    bundles_.Clear();
}

AssetRef<Asset> ResourcesManager::TryGetCoValue(const std::string& path, const AssetKind& kind) const
{
    const auto entry = dicCacheObject_.find(path);
    const bool fits = entry != dicCacheObject_.end() && entry->second.kind == &kind && IsUsable(entry->second.obj);
    return fits ? entry->second.obj : nullptr;
}

void ResourcesManager::AddCache(const std::string& path, const AssetKind& kind, AssetRef<Asset> obj)
{
    dicCacheObject_[path] = {std::move(obj), &kind, Time::Now()};
}

void ResourcesManager::TryClearCache()
{
    if (!alwaysCache_)
        std::erase_if(dicCacheObject_,
                      [this](const auto& entry) { return Time::Now() - entry.second.time > objectCacheDuration_; });
}

} // namespace lorimel
