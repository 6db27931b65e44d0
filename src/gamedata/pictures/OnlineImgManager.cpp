/*
 * Serves pictures from files, found through a map from URL to path and digest that exists only in
 * memory, so a file from an earlier run is not used until its URL is fetched again. A load tries
 * LocalLoad first; failing that, the body is downloaded, Store writes and records it, and
 * LocalLoad reads it back. Fresh and kept pictures thus pass the same digest check and decoding.
 */
#include "gamedata/pictures/OnlineImgManager.h"

#include "engine/core/Files.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/UsableFile.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/render/Sprite.h"
#include "gamedata/online/CustomDownloadSubsystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/FilePathTools.h"

namespace lorimel {

namespace {

constexpr char kFolder[] = "room_img";

AssetRef<Sprite> CreateSprite(const AssetRef<Texture>& texture)
{
    if (!texture)
        return nullptr;
    const auto sprite = MakeAsset<Sprite>(texture, Rect{0, 0, texture->Size().x, texture->Size().y}, Vec2{0, 0});
    sprite->SetName(texture->Name());
    return sprite;
}

} // namespace

OnlineImgManager& OnlineImgManager::Instance()
{
    return RunSingleton<OnlineImgManager>::Instance();
}

void OnlineImgManager::LoadImage(const std::string& url, std::function<void(AssetRef<Texture>)> callback,
                                 bool forceUpdateCache)
{
    // A forced update skips the kept file but leaves its entry. If the download then fails, this
    // caller gets nothing, while a later plain call can still use the old file.
    if (const AssetRef<Texture> kept = forceUpdateCache ? nullptr : LocalLoad(url)) {
        if (callback)
            callback(kept);
        return;
    }
    DownloadImage(url, [this, url, callback](bool succeeded) {
        if (callback)
            callback(succeeded ? LocalLoad(url) : nullptr);
    });
}

void OnlineImgManager::LoadSprite(const std::string& url, std::function<void(AssetRef<Sprite>)> callback,
                                  bool forceUpdateCache)
{
    const auto onLoaded = [callback](const AssetRef<Texture>& texture) {
        if (callback)
            callback(CreateSprite(texture));
    };
    LoadImage(url, onLoaded, forceUpdateCache);
}

void OnlineImgManager::DownloadImage(const std::string& url, std::function<void(bool)> callback)
{
    CustomDownloadSubsystem::Instance().Download(url, [this, url, callback](const std::optional<std::string>& body) {
        // True means that the body arrived, was written and was recorded, not that it decodes:
        // LoadImage learns that only from reading it back.
        const bool stored = body && Store(url, *body);
        if (callback)
            callback(stored);
    });
}

AssetRef<Texture> OnlineImgManager::LocalLoad(const std::string& url) const
{
    const auto file = onlineImgs_.find(url);
    if (file == onlineImgs_.end())
        return nullptr;
    // A picture that does not decode, or is not the one fetched, is set aside, and fetched again.
    AssetRef<Texture> texture;
    const std::uintmax_t largest =
        DataFolderEntries::Named(fmt::format("DownLoad/{}/{}/*", FilePathTools::kTargetName, kFolder)).largest;
    ReadUsableFile(file->second.file, largest, [&](std::string_view bytes, std::string& why) {
        // Comparing digests first keeps replaced bytes from being decoded at all.
        if (Digest::Md5Hex(bytes) != file->second.digest) {
            why = "not the picture that was fetched";
            return false;
        }
        texture = Texture::FromImage(std::vector<std::uint8_t>{bytes.begin(), bytes.end()});
        why = "no picture";
        return texture != nullptr;
    });
    // CreateSprite passes this name on to the sprite.
    if (texture)
        texture->SetName(url);
    return texture;
}

bool OnlineImgManager::Store(const std::string& url, const std::string& bytes)
{
    // Named by a hash, so that no URL can choose the path or take another's file.
    const auto path =
        std::filesystem::path{FilePathTools::PersistentFolderPathPlatform()} / kFolder / Digest::Md5Hex(url);
    // MakeFoldersFor returns the failure, so a value here means that there is no folder to write
    // to.
    if (DataFolderEntries::MakeFoldersFor(path) || !WriteFile(path, bytes))
        return false;
    // Recorded only after a successful write. If rewriting a file fails halfway, the entry keeps
    // the old digest, which the damaged file no longer matches.
    onlineImgs_[url] = {path, Digest::Md5Hex(bytes)};
    DebugUtil::Log("file saved, url = {}, file = {}", url, path.string());
    return true;
}

} // namespace lorimel
