#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lorimel {

class AssetBundle;
class OnMemoryAssetBundleManager;

enum class LoadState { State_None, State_Loading, State_Error, State_Complete };

/// The opening of one bundle, after those that it depends on.
struct AssetBundleAsyncLoader {
    using LoaderCompleteHandler = std::function<void(std::shared_ptr<AssetBundle>)>;

    bool IsComplete() const { return state == LoadState::State_Error || state == LoadState::State_Complete; }

    std::string name;
    LoadState state = LoadState::State_None;
    /// How many of its dependencies are still being opened.
    int currentLoadingDepCount = 0;
    /// True while its dependencies are being started; meeting it again then means that they go round in a circle.
    bool isStartingDependencies = false;
    std::vector<LoaderCompleteHandler> onComplete;
};

/// Opens bundles in the background of the game: a limited number each frame, dependencies first.
class AssetBundleLoadQueue {
public:
    static constexpr int kMaxRequest = 50;

    explicit AssetBundleLoadQueue(OnMemoryAssetBundleManager& bundles) : bundles_(bundles) {}

    /// The handler runs in a later Update, with null when the bundle cannot be opened.
    void LoadAssetBundleAsync(const std::string& path, AssetBundleAsyncLoader::LoaderCompleteHandler handler);

    void Update();

private:
    AssetBundleAsyncLoader& CreateLoader(const std::string& abFileName);
    void CheckNewLoaders();
    void CheckQueue();
    void Start(AssetBundleAsyncLoader& loader);
    void OnDepComplete(AssetBundleAsyncLoader& loader);
    void LoadBundleAsync(AssetBundleAsyncLoader& loader);

    OnMemoryAssetBundleManager& bundles_;
    std::unordered_map<std::string, AssetBundleAsyncLoader> loaderCache_;
    /// Asked for since the last frame.
    std::vector<AssetBundleAsyncLoader*> nonCompleteLoaders_;
    /// Their dependencies are done.
    std::deque<AssetBundleAsyncLoader*> requestQueue_;
};

} // namespace lorimel
