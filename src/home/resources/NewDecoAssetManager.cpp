/*
 * Resolves a key to a path through a table from the server, fetches the file if it is not on disk,
 * decodes it and shares the result through a cache. A request looks in the cache, then on disk,
 * then asks for the published digest and the file, and hands the asset to the holder that it
 * returned. The table has to be loaded before an uncached key can be resolved. A timer routine
 * trims the assets without a holder, and Init empties both the folders and the cache.
 */
#include "home/resources/NewDecoAssetManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Files.h"
#include "engine/core/FolderSweep.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/PeerLimits.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/render/Texture2DFactory.h"
#include "framework/routines/RoutineManager.h"
#include "framework/util/Attempt.h"
#include "framework/util/CommonUtil.h"
#include "framework/util/GlobalData.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/online/CustomDownloadSubsystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/download/DownloadManager.h"

namespace lorimel {

namespace {

namespace fs = std::filesystem;
using Done = NewDecoAssetManager::Done;

constexpr int kDownloadsAtOnce = 4;
constexpr const char* kDynamicFolders[] = {"ui/remotedyn", "scene/remotedyn"};

/// Empty for an unknown key. The table comes from the server, so a path that leaves the download folder is unknown too.
std::string GetFilePath(const std::string& resKey)
{
    const std::string path = GlobalData::g_pathFile.PathOf(ToLower(resKey));
    return FilePathTools::IsSafeBundleName(path) ? path : std::string{};
}

/// Each file's digest is published beside it, as a text.
void FetchMd5(const std::string& filePath, std::function<void(std::optional<std::string>)> callback)
{
    // For "a/lamp.ab" the address ends in "a/lamp.txt". The text is trimmed, since a line break at
    // its end would spoil the comparison with a computed digest.
    const std::string url = fmt::format("{}/{}/{}", FilePathTools::AssetBundleDownloadPath(), PathManager::dynSubPath,
                                        fs::path{filePath}.replace_extension("txt").string());
    CustomDownloadSubsystem::Instance().Download(url, [callback](std::optional<std::string> text) {
        callback(text ? std::optional{std::string{Trim(*text)}} : std::nullopt);
    });
}

void DownResources(const std::string& filePath, const std::string& md5, Done callback)
{
    const auto onComplete = [callback](const DownloadInfo& download) {
        if (download.result != DownloadResult::Success)
            Log::Info("下载失败");
        callback(download.result == DownloadResult::Success);
    };
    DownloadManager::Instance().DownloadInSeconds(PathManager::dynSubPath, filePath, md5, onComplete, {});
}

/// The bundle "folder/name.ab" holds the asset "folder/name/name".
Resource LoadAsset(const std::string& bundleFilePath, const AssetKind& kind)
{
    const fs::path folder = fs::path{bundleFilePath}.replace_extension();
    const std::shared_ptr<AssetBundle> bundle = OpenDownloadedBundle(bundleFilePath);
    const AssetRef<Asset> asset = bundle ? bundle->Load((folder / folder.filename()).string(), kind) : nullptr;
    if (!asset)
        return {};
    // A scene object is returned as a handle of its own kind, while a sprite, for one, stays a
    // plain asset.
    if (const Handle<SceneObject> root = AsLoaded<SceneObject>(asset))
        return root;
    return asset;
}

/// A picture that is not enciphered as the game's files are, or does not decode, is set aside, and fetched again when
/// it is asked for next.
Resource LoadJpgAsset(const std::string& path)
{
    const AssetRef<Texture> texture = Texture2DFactory::CreateTexture(path);
    const bool decoded = ReadUsableFile(FilePathTools::GetBundleLoadPath(path), peer_limits::kMaxFetchedFileBytes,
                                        [&texture](std::string_view bytes, std::string& why) {
                                            // LoadImage gives no reason when it returns false, so
                                            // the text is set beforehand and replaced only by that
                                            // of an exception.
                                            why = "no picture";
                                            try {
                                                return texture->LoadImage(CommonUtil::ToBytes(
                                                    EncryptDecrypt::DecryptBytes(std::string{bytes})));
                                            } catch (const std::exception& error) {
                                                why = error.what();
                                                return false;
                                            }
                                        })
                             .has_value();
    if (!decoded)
        return {};
    return AssetRef<Asset>{MakeAsset<Sprite>(texture, Rect::FromCorners({0, 0}, texture->Size()), Vec2{0, 0})};
}

bool LocalLoadPathFile()
{
    const std::uintmax_t largest =
        DataFolderEntries::Named(fmt::format("DownLoad/{}/{}", FilePathTools::kTargetName, PathManager::dynPathFile))
            .largest;
    // One cut short changes nothing: it is set aside, and fetched again.
    if (!GlobalData::g_pathFile.PopulateFrom(FilePathTools::GetBundleLoadPath(PathManager::dynPathFile), largest))
        return false;
    DebugUtil::Log("end load pathfile");
    return true;
}

} // namespace

void NewDecoAssetManager::Init()
{
    ClearDownloadDir();
    cleaner_ = RoutineManager::Instance().StartRoutine(TimerCleanUnusedAsset());
    DownloadManager::Instance().SetMaxDownloadsCount(kDownloadsAtOnce);
}

NewDecoAssetManager::Hold NewDecoAssetManager::LoadFromBundle(const std::string& resKey, const AssetKind& kind,
                                                              ResObject::Callback callback)
{
    // The decoder keeps a reference to the kind and may run long after this call, when the
    // download ends, so the kind must outlive the request.
    return Request(resKey, [&kind](const std::string& path) { return LoadAsset(path, kind); }, std::move(callback));
}

NewDecoAssetManager::Hold NewDecoAssetManager::LoadJpeg(const std::string& resKey, ResObject::Callback callback)
{
    // An unknown key has an empty path, which does not end in ".ab", so it goes on to Request and
    // is answered there.
    if (GetFilePath(resKey).ends_with(".ab"))
        return Load<Sprite>(resKey, std::move(callback));
    return Request(resKey, LoadJpgAsset, std::move(callback));
}

NewDecoAssetManager::Hold NewDecoAssetManager::Request(const std::string& resKey, Decoder decode,
                                                       ResObject::Callback callback)
{
    const std::string filePath = GetFilePath(resKey);
    // A cached key is served even if the table has no path for it.
    if (!IsCached(resKey) && filePath.empty()) {
        if (callback)
            callback({});
        return nullptr;
    }

    const auto hold = std::make_shared<ResObject>(std::move(callback));
    // The closure holds the request weakly. A strong reference would keep it alive until the
    // download ended, and letting go of the holder would no longer give it up. The file still
    // lands on disk in that case, ready for the next request.
    const auto deliver = [this, resKey, filePath, decode, wanted = std::weak_ptr{hold}](bool downloaded) {
        const Hold asker = wanted.lock();
        if (!downloaded || !asker || asker->Disposed())
            return;
        // Several requests for one key may wait at the same time. The first to get here decodes
        // the file, and the later ones find its entry and share it.
        std::shared_ptr<AssetData>& entry = allRes_[resKey];
        if (!entry)
            entry = std::make_shared<AssetData>(
                AssetData{resKey, Attempt([&] { return IsAsFetched(filePath) ? decode(filePath) : Resource{}; })});
        // A copy is needed because entry refers into the map: after the erase below it would
        // dangle, while the asker still has to be given the result.
        const std::shared_ptr<AssetData> loaded = entry;
        // What could not be used is not kept: the next request fetches it again.
        if (std::holds_alternative<std::monostate>(loaded->asset))
            allRes_.erase(resKey);
        asker->Load(loaded);
    };
    // A cached asset, or a file that is already on disk, is delivered before this method returns,
    // so a callback must not count on the caller having stored the holder yet.
    if (IsCached(resKey))
        deliver(true);
    else
        DownloadIfMissing(filePath, deliver);
    return hold;
}

// Brings the file to disk without decoding or caching it. The callback is called without a check,
// so it must not be empty; an unknown key gives it false at once.
void NewDecoAssetManager::Download(const std::string& resKey, Done callback)
{
    if (const std::string filePath = GetFilePath(resKey); !filePath.empty())
        DownloadIfMissing(filePath, std::move(callback));
    else
        callback(false);
}

void NewDecoAssetManager::DownPathFile(Done callback)
{
    // The table is fetched only if its published digest differs from that of the local file. If
    // the digest cannot be had, the result is false and the local table is not loaded, since
    // nothing shows that it is current.
    FetchMd5(PathManager::dynPathFile, [callback](std::optional<std::string> md5) {
        const auto load = [callback](bool current) { callback(current && LocalLoadPathFile()); };
        if (md5 && md5 != AssetUtils::BuildFileMd5(FilePathTools::GetBundleLoadPath(PathManager::dynPathFile)))
            DownResources(PathManager::dynPathFile, *md5, load);
        else
            load(md5.has_value());
    });
}

void NewDecoAssetManager::DownloadIfMissing(const std::string& filePath, Done callback)
{
    // A file that is there is accepted by its presence alone; Request compares its digest later,
    // through IsAsFetched, before it is decoded.
    if (FilePathTools::IsFileExists(filePath)) {
        callback(true);
        return;
    }
    FetchMd5(filePath, [this, filePath, callback](std::optional<std::string> md5) {
        if (!md5) {
            callback(false);
            return;
        }
        // The digest is recorded only after a successful download, so that fetched_ does not name
        // a file that did not arrive.
        DownResources(filePath, *md5, [this, filePath, digest = *md5, callback](bool downloaded) {
            if (downloaded)
                fetched_[filePath] = digest;
            callback(downloaded);
        });
    });
}

// False only for a file that differs from the digest recorded when it was fetched. One without a
// record has nothing to be compared with, and one whose digest cannot be computed is left for the
// decoder to judge. Setting the file aside makes DownloadIfMissing find it missing next time.
bool NewDecoAssetManager::IsAsFetched(const std::string& filePath)
{
    const auto fetched = fetched_.find(filePath);
    if (fetched == fetched_.end())
        return true;
    const std::filesystem::path file = FilePathTools::GetBundleLoadPath(filePath);
    const std::optional<std::string> digest = AssetUtils::BuildFileMd5(file);
    if (!digest || Trim(*digest) == Trim(fetched->second))
        return true;
    SetAsideUnusable(file, "it is not the file that was fetched");
    fetched_.erase(fetched);
    return false;
}

Routine NewDecoAssetManager::TimerCleanUnusedAsset()
{
    // The loop has no end of its own; the destructor stops it through cleaner_. The wait comes
    // first, so the first sweep is 3 seconds after the start.
    while (true) {
        co_yield Seconds{cleanInterval};
        CleanUnusedAsset(savedAssetOnClean);
    }
}

void NewDecoAssetManager::CleanUnusedAsset(std::size_t saveCount)
{
    std::multimap<double, std::string> unusedSince;
    for (const auto& [key, entry] : allRes_) {
        if (entry->refCount < 1)
            unusedSince.emplace(entry->lastUsingTime, key);
    }
    // The map is sorted by time, so the assets unused for longest go first. With five unused ones
    // last used at 1, 2, 3, 4 and 5 and a saveCount of 3, those of 1 and 2 are dropped. Assets in
    // use are not counted.
    for (; unusedSince.size() > saveCount; unusedSince.erase(unusedSince.begin()))
        allRes_.erase(unusedSince.begin()->second);
}

void NewDecoAssetManager::ClearDownloadDir()
{
    // They grow with what the player has seen, so they are moved aside and removed in the background.
    for (const char* folder : kDynamicFolders) {
        const std::string path = FilePathTools::GetBundleLoadPath(folder);
        if (const std::optional<FileFailure> failure =
                FolderSweep::Clear(path, FilePathTools::RemovedFolderPath(), false)) {
            // What is left of them would be shown in place of what is fetched, so they go now, however long it takes.
            Log::Warning("{} cannot be moved aside to be cleared: {}", failure->path.string(),
                         failure->error.message());
            Attempt([&path] { fs::remove_all(path); });
        }
    }
    // What an earlier run cleared and quit before removing goes now too.
    FolderSweep::TakeUp(FilePathTools::RemovedFolderPath());
    // The cache and the digests describe files that have just been removed, so they are emptied
    // with them.
    allRes_.clear();
    fetched_.clear();
}

void NewDecoAssetManager::LoadDummyMaterialAssetBundle() const
{
    // The opened bundle is not returned, so the caller does not learn whether it could be opened.
    if (const std::string filePath = GetFilePath(PathManager::DummyMaterialBundleName); !filePath.empty())
        OpenDownloadedBundle(filePath);
}

} // namespace lorimel
