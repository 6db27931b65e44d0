#pragma once

#include "engine/assets/TemplateAsset.h"
#include "engine/routine/Routine.h"
#include "framework/application/GlobalSystem.h"
#include "framework/assets/ResObject.h"

#include <map>

namespace lorimel {

/// A cache of decoration assets that are fetched one by one, by key, from the server's dynamic folder. What no
/// ResObject holds is evicted after a while. The game does not register it, since its rooms come as whole bundles.
class NewDecoAssetManager final : public GlobalSystem<NewDecoAssetManager>, public IInitable {
public:
    /// Letting go of it before the asset has arrived gives up the request.
    using Hold = std::shared_ptr<ResObject>;
    using Done = std::function<void(bool)>;

    static constexpr float cleanInterval = 3;
    static constexpr std::size_t savedAssetOnClean = 3;

    ~NewDecoAssetManager() override { cleaner_.Stop(); }

    /// Every run starts with an empty cache.
    void Init() override;
    void Release() override {}

    /// An unknown key gives null, and calls back with nothing. A failed download never calls back.
    template <class T>
    Hold Load(const std::string& resKey, ResObject::Callback callback)
    {
        return LoadFromBundle(resKey, KindOf<T>(), std::move(callback));
    }

    /// A sprite, from an enciphered picture or from a bundle.
    Hold LoadJpeg(const std::string& resKey, ResObject::Callback callback);

    void Download(const std::string& resKey, Done callback);

    /// Brings the table of keys and paths up to date.
    void DownPathFile(Done callback);

    /// Keeps, of the assets that nobody holds, the `saveCount` that were used last.
    void CleanUnusedAsset(std::size_t saveCount);
    void ClearDownloadDir();
    void LoadDummyMaterialAssetBundle() const;

    bool IsCached(const std::string& resKey) const { return allRes_.contains(resKey); }

private:
    using Decoder = std::function<Resource(const std::string& filePath)>;

    Hold LoadFromBundle(const std::string& resKey, const AssetKind& kind, ResObject::Callback callback);
    Hold Request(const std::string& resKey, Decoder decode, ResObject::Callback callback);
    void DownloadIfMissing(const std::string& filePath, Done callback);
    bool IsAsFetched(const std::string& filePath);
    Routine TimerCleanUnusedAsset();

    std::map<std::string, std::shared_ptr<AssetData>> allRes_;
    /// The digest of each file fetched in this run, by its path. Another file in its place, a whole picture or bundle
    /// as it may be, is not the decoration: it is set aside and the decoration fetched again.
    std::map<std::string, std::string> fetched_;
    RoutineHandle cleaner_;
};

} // namespace lorimel
