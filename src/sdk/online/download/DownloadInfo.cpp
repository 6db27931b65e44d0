/*
 * Turns a request for a file into the job that the download queue carries: its address on the
 * resource server, its normalized name, and the paths of the finished and the partial file. The
 * constructors differ in where folder, name and digest come from, but each passes its name through
 * `SetFileName`. Afterwards the job reports its own progress and stages to its callback and to the
 * event listeners.
 */
#include "sdk/online/download/DownloadInfo.h"

#include "engine/core/Strings.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {
namespace {

constexpr std::string_view kBundleExtension = ".ab";

std::string RemoteUrl(std::string_view folder, std::string_view name)
{
    return fmt::format("{}/{}/{}", FilePathTools::AssetBundleDownloadPath(), folder, name);
}

} // namespace

DownloadInfo::DownloadInfo(const std::string& name, std::string md5, OnComplete callback)
    : DownloadInfo{VersionManager::Instance().GetResRootVersion(), name, std::move(md5), std::move(callback), {}}
{
    const VersionInfo& remote = *VersionManager::Instance().GetRemoteVersion();
    // Looked up with the members, since `md5` has been moved from and `fileName` is normalized by
    // now. Without a match `expectedSize` stays empty, and the announced size must then pass
    // `AdmitUnlisted`.
    if (const Checked<const AssetBundleInfo> listed = remote.FindBundleWithHash(fileName, fileMd5))
        expectedSize = listed->Size;
}

DownloadInfo::DownloadInfo(const std::string& directoryName, const std::string& name, std::string md5,
                           OnComplete callback, OnProgress progress)
    : fileMd5{std::move(md5)}, onComplete{std::move(callback)}, onProgressChange{std::move(progress)}
{
    SetFileName(name);
    // Built from the normalized `fileName`, so it has to follow `SetFileName`.
    url = RemoteUrl(directoryName, fileName);
}

DownloadInfo::DownloadInfo(const std::string& directoryName, const std::string& fileNameWithMd5,
                           ActivityResType resType)
{
    const std::string stem = fileNameWithMd5.substr(0, fileNameWithMd5.size() - kBundleExtension.size());
    // For example, "ui_shop_0a1b.ab" gives the digest "0a1b" and the name "ui/shop.ab", while the
    // address keeps the name as served.
    std::vector<std::string> pieces = Split(stem, '_');
    fileMd5 = pieces.back();
    pieces.pop_back();
    SetFileName(fmt::format("{}{}", fmt::join(pieces, "/"), kBundleExtension));

    if (resType == ActivityResType::Bundle)
        url = RemoteUrl("bundles/" + directoryName, fileNameWithMd5);
    else if (resType == ActivityResType::Activity)
        url = RemoteUrl("activities/" + directoryName, fileNameWithMd5);
    else
        DebugUtil::LogError("{} is of no kind that can be downloaded", fileNameWithMd5);
}

void DownloadInfo::OnProgressChange() const
{
    if (onProgressChange)
        onProgressChange(downloadedSize, downloadSize);
}

void DownloadInfo::Announce(const char* stage, std::int64_t bytes, const std::string& data) const
{
    // A listener's exception must not leave the download half ended.
    Guard([&] { EventManager::Instance().Raise<DownloadFileEvent>(fileName, stage, bytes, data); });
}

void DownloadInfo::SetFileName(const std::string& name)
{
    fileName = FilePathTools::NormalizePath(name);
    // Both paths stay empty for a refused name, by which `DownloadManager::StartTask` knows to end
    // the job as `Failed` before any request.
    if (!FilePathTools::IsSafeBundleName(fileName) || !FilePathTools::CanBeStored(fileName))
        return;
    savePath = FilePathTools::GetBundleLoadPath(fileName);
    tempPath = savePath + ".temp";
}

} // namespace lorimel
