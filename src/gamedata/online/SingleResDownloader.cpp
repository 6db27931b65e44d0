#include "gamedata/online/SingleResDownloader.h"

#include "analytics/BIGameEvent.h"
#include "engine/core/Log.h"
#include "engine/http/PeerLimits.h"
#include "framework/routines/RoutineManager.h"
#include "gamedata/online/DownloadRecorder.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadManager.h"

namespace lorimel {

namespace {

constexpr float kSecondsPerFile = 60;

bool Succeeded(const DownloadInfo& download)
{
    return download.result == DownloadResult::Success;
}

void Report(const DownloadInfo& download)
{
    if (Succeeded(download)) {
        DebugUtil::Log("SingleResDownloader, download file success, name = {}, save path = {}", download.fileName,
                       download.savePath);
    } else {
        DebugUtil::Log("SingleResDownloader download file fail, name = {}, result = {}", download.fileName,
                       EnumName(download.result));
    }
    const int seconds = DownloadRecorder::Instance().End(download.fileName);
    BIGameEvent::LogEvent(Succeeded(download) ? bi::GameEventType::GameEventDownloadFinish
                                              : bi::GameEventType::GameEventDownloadFailure,
                          true, {}, seconds, {download.fileName});
}

/// A download that the local manifest cannot list, since writing the manifest failed: taken back out of the folder,
/// so that the folder holds what the manifest says, and failed for that file's reason, which the player is told.
DownloadInfo Unlisted(const DownloadInfo& download, const FileFailure& failure)
{
    Log::Error("{} was downloaded, but cannot be listed in {}: {}", download.fileName, failure.path.string(),
               failure.error.message());
    std::error_code error;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(download.savePath, error)))
        std::filesystem::remove(download.savePath, error);
    DownloadInfo unlisted = download;
    unlisted.result = DownloadResult::Failed;
    unlisted.fileFailure = failure;
    return unlisted;
}

} // namespace

void SingleResDownloader::AddDownloadRes(LevelResVisiter::FileInfo fileInfo)
{
    waitingQueue_.push_back({std::move(fileInfo)});
}

void SingleResDownloader::StartWork(Callback onComplete)
{
    onComplete_ = std::move(onComplete);
    finishedCount_ = 0;
    // Anew, and apart from the old budget: a download still in flight keeps to its own.
    retries_ = std::make_shared<int>(peer_limits::kMaxRetriesPerStart);
    if (!worker_.IsRunning())
        worker_ = RoutineManager::Instance().StartRoutine(Work());
}

void SingleResDownloader::EndWork()
{
    std::exchange(worker_, {}).Stop();
    attempt_.reset();
    onComplete_ = {};
    finishedCount_ = 0;
    waitingQueue_.clear();
    DebugUtil::Log("SingleResDownloader, EndWork.");
}

float SingleResDownloader::GetProcess() const
{
    auto total = static_cast<float>(finishedCount_ + std::ssize(waitingQueue_));
    auto done = static_cast<float>(finishedCount_);
    if (attempt_ && attempt_->download && attempt_->download->downloadSize >= 1) {
        const DownloadInfo& download = *attempt_->download;
        total += 1;
        done += static_cast<float>(download.downloadedSize) / static_cast<float>(download.downloadSize);
    }
    return total < 1 ? 1 : done / total;
}

Routine SingleResDownloader::Work()
{
    DebugUtil::Log("SingleResDownloader, StartWork.");
    while (true) {
        if (!attempt_ && !APIManager::Instance().HasNetwork())
            co_yield NextFrame{};
        if (!attempt_ && !waitingQueue_.empty())
            Download(waitingQueue_.front().fileInfo);
        co_yield NextFrame{};
    }
}

void SingleResDownloader::Download(const LevelResVisiter::FileInfo& file)
{
    DebugUtil::Log("SingleResDownloader, start download file, name = {}, md5 = {}", file.key, file.md5);
    BIGameEvent::LogEvent(bi::GameEventType::GameEventDownloadStart, true, {}, 0, {file.key});
    DownloadRecorder::Instance().Start(file.key);

    const auto attempt = attempt_ = std::make_shared<Attempt>();
    const auto onDone = [this, file, wanted = std::weak_ptr{attempt}](const DownloadInfo& download) {
        // Listed in the local manifest before the owner hears of it, so that it is never told of a room that the next
        // start would not find.
        if (!Succeeded(download) || !VersionManager::Instance().RefreshRemoteToLocal(file.group, file.key)) {
            Report(download);
            if (!wanted.expired())
                OnDownloadComplete(download);
            return;
        }
        const DownloadInfo unlisted = Unlisted(download, *VersionManager::Instance().VersionFileFailure());
        Report(unlisted);
        if (!wanted.expired())
            OnDownloadComplete(unlisted);
    };
    const auto download = DownloadManager::Instance().DownloadInSeconds(file.key, file.md5, onDone);
    download->timeout = kSecondsPerFile;
    download->sharedRetries = retries_;
    attempt->download = download;
}

void SingleResDownloader::OnDownloadComplete(const DownloadInfo& download)
{
    attempt_.reset();
    Info head = std::move(waitingQueue_.front());
    waitingQueue_.pop_front();

    // A disk that is full or a folder that cannot be written stays so for another try.
    if (!Succeeded(download) && !download.fileFailure && head.tryTimes > 0 && *retries_ > 0) {
        DebugUtil::Log("SingleResDownloader download file fail, name = {}, try again", download.fileName);
        --head.tryTimes;
        --*retries_;
        waitingQueue_.push_back(std::move(head));
        return;
    }

    ++finishedCount_;
    // A copy, since the owner may end the work from inside it.
    if (const Callback onComplete = onComplete_)
        onComplete(download);
}

} // namespace lorimel
