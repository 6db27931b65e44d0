/*
 * Turns requests for bundles into openings spread over frames. A request only files its handler;
 * the next Update starts the loader, which starts its dependencies in turn and joins requestQueue_
 * when none is left to wait for. CheckQueue then opens what is queued and runs the handlers, and
 * those of a dependency may queue the loader that waited for it.
 */
#include "sdk/online/bundles/AssetBundleLoadQueue.h"

#include "engine/core/Log.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/OnMemoryAssetBundleManager.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {

void AssetBundleLoadQueue::LoadAssetBundleAsync(const std::string& path,
                                                AssetBundleAsyncLoader::LoaderCompleteHandler handler)
{
    AssetBundleAsyncLoader& loader = CreateLoader(path);
    loader.onComplete.push_back(std::move(handler));
    nonCompleteLoaders_.push_back(&loader);
}

void AssetBundleLoadQueue::Update()
{
    CheckNewLoaders();
    CheckQueue();
}

AssetBundleAsyncLoader& AssetBundleLoadQueue::CreateLoader(const std::string& abFileName)
{
    // The queues and handlers keep pointers into this map. They stay good because an unordered_map
    // does not move its elements when it grows, and nothing here erases one.
    return loaderCache_.try_emplace(abFileName, abFileName).first->second;
}

void AssetBundleLoadQueue::CheckNewLoaders()
{
    for (AssetBundleAsyncLoader* loader : std::exchange(nonCompleteLoaders_, {})) {
        Log::Error("background load of {}", loader->name);
        Start(*loader);
    }
}

void AssetBundleLoadQueue::CheckQueue()
{
    // The limit counts dependencies too: 120 queued loaders take three updates, 50, 50 and 20. A
    // loader queued by a handler meanwhile can still use a slot left in this one.
    for (int slots = kMaxRequest; slots > 0 && !requestQueue_.empty(); --slots) {
        AssetBundleAsyncLoader& loader = *requestQueue_.front();
        requestQueue_.pop_front();
        LoadBundleAsync(loader);
    }
}

void AssetBundleLoadQueue::Start(AssetBundleAsyncLoader& loader)
{
    // A finished loader starts afresh: its bundle may have been closed since, or a missing one downloaded.
    if (loader.state == LoadState::State_Loading)
        return;
    loader.state = LoadState::State_Loading;
    loader.isStartingDependencies = true;
    for (const std::string& name : VersionManager::Instance().GetAssetBundleInfo(loader.name).DependenciesBundleNames) {
        AssetBundleAsyncLoader& dependency = CreateLoader(name);
        // If A and B need each other, starting A starts B, which meets A still marked and skips
        // it. B is then queued first, and A after it.
        if (dependency.isStartingDependencies || bundles_.GetAssetBundle(name))
            continue;
        ++loader.currentLoadingDepCount;
        // The result is ignored: a dependency that failed counts as done, and the loader is still
        // tried.
        dependency.onComplete.emplace_back([this, &loader](const auto&) { OnDepComplete(loader); });
        Start(dependency);
    }
    loader.isStartingDependencies = false;
    if (loader.currentLoadingDepCount == 0)
        requestQueue_.push_back(&loader);
}

void AssetBundleLoadQueue::OnDepComplete(AssetBundleAsyncLoader& loader)
{
    if (--loader.currentLoadingDepCount == 0)
        requestQueue_.push_back(&loader);
}

void AssetBundleLoadQueue::LoadBundleAsync(AssetBundleAsyncLoader& loader)
{
    std::shared_ptr<AssetBundle> bundle = bundles_.GetAssetBundle(loader.name);
    if (!bundle) {
        Log::Error("background load from {}", FilePathTools::GetBundleLoadPath(loader.name));
        bundle = OpenDownloadedBundle(loader.name);
        bundles_.AddAssetBundle(bundle, VersionManager::Instance().GetAssetBundleInfo(loader.name));
    }
    if (!bundle)
        Log::Error("### Cant load AB : {} ###", loader.name);
    loader.state = bundle ? LoadState::State_Complete : LoadState::State_Error;
    // Taken out before they run, so a handler may ask for the same bundle again without disturbing
    // this loop.
    for (const auto& handler : std::exchange(loader.onComplete, {}))
        handler(bundle);
}

} // namespace lorimel
