/*
 * Queues the bundles that a room lacks or holds outdated, and remembers for each queued file which
 * room it belongs to. That map is what tells whether a room is still downloading: a finished file
 * leaves it, and a failed one also reopens its room for another request.
 */
#include "home/resources/AutoResDownloader.h"

#include "analytics/BIGameEvent.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/download/DownloadInfo.h"

#include <algorithm>

namespace lorimel {

void AutoResDownloader::DownLoadRoomRes(int roomId)
{
    // The queue is checked first because one failed file drops the room from records_ while its
    // other files may still be waiting; without the check a second request would add those again.
    if (IsDownloading(roomId) || !records_.insert(roomId).second)
        return;
    const auto files = LevelResVisiter::Instance().GetRoomNeedDownloadRes(roomId, true);
    if (files.empty())
        return;

    lastFileFailure_.reset();
    downloader_.StartWork([this](const DownloadInfo& download) { OnFileDone(download); });
    for (const LevelResVisiter::FileInfo& file : files) {
        DebugUtil::Log("AutoResDownloader, waiting queue enter: file name = {}, md5 = {}", file.key, file.md5);
        roomOfQueuedFile_[file.key] = roomId;
        downloader_.AddDownloadRes(file);
    }
    DebugUtil::Log("AutoResDownloader._TryRoomEnterQueue, room id = {}", roomId);
    // Reports count rooms that were fetched, not attempts: a second try after a failure is not told again.
    if (reported_.insert(roomId).second)
        BIGameEvent::LogEvent(bi::GameEventType::GameEventDownloadRoom, false, {}, 0, {std::to_string(roomId)});
}

bool AutoResDownloader::IsDownloading(int roomId) const
{
    return std::ranges::any_of(roomOfQueuedFile_, [&](const auto& file) { return file.second == roomId; });
}

void AutoResDownloader::OnFileDone(const DownloadInfo& download)
{
    const auto file = roomOfQueuedFile_.extract(download.fileName);
    if (file && download.result != DownloadResult::Success) {
        AllowAgain(file.mapped());
        if (download.fileFailure)
            lastFileFailure_ = download.fileFailure;
    }
}

} // namespace lorimel
