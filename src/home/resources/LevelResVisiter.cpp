/*
 * Works out which bundles of a room or a chapter have to be fetched, by comparing the files on
 * disk with the server's manifest and, on request, the digests of both manifests. The resource
 * paths are turned into bundle keys first, and the same keys serve to find a file and to delete
 * it.
 */
#include "home/resources/LevelResVisiter.h"

#include "engine/core/Strings.h"
#include "gamedata/constants/PathManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {

namespace {

using FileInfos = std::vector<LevelResVisiter::FileInfo>;

// A path "Room/Model.prefab" gives "room/model.ab"; one without an extension gets ".ab" appended.
std::string BundleKey(const std::string& path)
{
    return ToLower(std::filesystem::path{path}.replace_extension("ab").string());
}

FileInfos CreateFileInfos(const std::string& group, std::initializer_list<std::string> paths, bool checkMd5)
{
    const auto remote = VersionManager::Instance().GetRemoteVersion();
    const auto local = VersionManager::Instance().GetLocalVersion();

    FileInfos files;
    for (const std::string& path : paths) {
        const std::string key = BundleKey(path);
        const std::string listed = remote ? remote->GetAssetBundleByKeyAndName(group, key) : std::string{};
        const std::string md5 = remote ? remote->GetAssetBundleHash(group, key) : std::string{};
        const std::string localMd5 = local ? local->GetAssetBundleHash(group, key) : std::string{};
        // Without a local manifest the local digest is empty, so a file that is there counts as
        // outdated as soon as the server lists a digest for it.
        if (FilePathTools::IsFileExists(key) && (!checkMd5 || Trim(md5) == Trim(localMd5)))
            continue;
        // Without a remote manifest both strings are empty, and the result is an empty list.
        if (listed.empty() || (checkMd5 && md5.empty())) {
            DebugUtil::Log("LevelResVisiter, version file cannot find ab, name = {}, remote name = {}, md5 = {}", key,
                           listed, md5);
            continue;
        }
        files.push_back({key, md5, group});
    }
    return files;
}

} // namespace

FileInfos LevelResVisiter::GetRoomNeedDownloadRes(int roomId, bool checkMd5) const
{
    return CreateFileInfos(sceneResGroupName,
                           {PathManager::GetRoom3DResAB(roomId), PathManager::GetItem2DResAB(roomId),
                            PathManager::GetItem3DResAB(roomId), PathManager::GetRoomAnimationResAB(roomId)},
                           checkMd5);
}

FileInfos LevelResVisiter::GetChapterNeedDownLoadRes(int chapterId, bool checkMd5) const
{
    return CreateFileInfos(uiResGroupName,
                           {PathManager::GetChapterTemplateResAB(chapterId), PathManager::GetChapter2DResAB(chapterId)},
                           checkMd5);
}

void LevelResVisiter::DiscardRoomModel(int roomId) const
{
    // With an error code, a file that is already gone or cannot be deleted does not throw.
    std::error_code ignored;
    std::filesystem::remove(FilePathTools::GetBundleLoadPath(BundleKey(PathManager::GetRoom3DResAB(roomId))), ignored);
}

} // namespace lorimel
