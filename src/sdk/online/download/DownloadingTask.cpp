#include "sdk/online/download/DownloadingTask.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/PeerLimits.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/download/BreakPointDownloader.h"
#include "sdk/online/download/DownloadManager.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace lorimel {
namespace {

constexpr int kOk = 200;
/// A request for the size is answered at once by any host that has the file: a silent one would otherwise hold each
/// attempt, and with it a start's downloads, for a minute.
constexpr float kHeadConnectSeconds = 5;
constexpr float kHeadSeconds = 10;
constexpr int kFirstErrorStatus = 400;

const char* StageOf(const HttpCall& head)
{
    const int status = head.Response().status;
    switch (head.State()) {
    case HttpState::Finished:
        return status >= kOk && status < kFirstErrorStatus ? "head_finish" : "head_failure";
    case HttpState::Aborted:
        return "head_abort";
    case HttpState::ConnectionTimedOut:
    case HttpState::TimedOut:
        return "head_timeout";
    default:
        return "head_failure";
    }
}

} // namespace

DownloadingTask::DownloadingTask(std::shared_ptr<DownloadInfo> info, OnEnded onEnded)
    : info_{std::move(info)}, onEnded_{std::move(onEnded)}
{
}

void DownloadingTask::Start()
{
    if (OpenPartialFile())
        HttpDownload();
    else
        End(DownloadResult::Failed);
}

void DownloadingTask::Abort()
{
    if (std::exchange(aborted_, true))
        return;
    const std::string retries = std::to_string(std::exchange(info_->retry, 0));
    info_->isFinished = true;
    if (headRequest_) {
        headRequest_->Abort();
        info_->Announce("head_abort", 0, retries);
    } else if (const auto downloader = downloader_.lock()) {
        downloader->CancelDownload();
        info_->Announce("abort", info_->downloadedSize, retries);
    }
}

/// Its length is where the transfer resumes. The download folder itself may have been taken while the game ran.
bool DownloadingTask::OpenPartialFile()
{
    const std::filesystem::path partial = info_->tempPath;
    info_->fileFailure.reset();
    if (const std::optional<FileFailure> failure = MakeWayFor(partial, EntryKind::File, Application::DataFolder())) {
        Log::Error("cannot download to {}: {}", failure->path.string(), failure->error.message());
        info_->fileFailure = failure;
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(partial.parent_path(), error);
    errno = 0;
    std::ofstream file{info_->tempPath, std::ios::binary | std::ios::app | std::ios::ate};
    info_->downloadedSize = file ? static_cast<std::int64_t>(file.tellp()) : 0;
    if (!file.good())
        info_->fileFailure =
            FileFailure{partial, error ? error : std::error_code{errno ? errno : EIO, std::system_category()}};
    return file.good();
}

/// A download that fails before its first byte leaves nothing behind. Only an empty file of its own is removed: what
/// took its place is set aside by the next attempt.
void DownloadingTask::RemoveEmptyPartialFile() const
{
    std::error_code error;
    const std::filesystem::path partial = info_->tempPath;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(partial, error)) &&
        std::filesystem::file_size(partial, error) == 0 && !error)
        std::filesystem::remove(partial, error);
}

void DownloadingTask::HttpDownload()
{
    headRequest_ = Http::Send(
        {.url = info_->url, .method = HttpMethod::Head, .connectTimeout = kHeadConnectSeconds, .timeout = kHeadSeconds},
        [self = shared_from_this()](HttpCall& head) { self->OnHeadEnded(head); });
    info_->Announce("head_start", 0, std::to_string(info_->retry));
}

void DownloadingTask::OnHeadEnded(const HttpCall& head)
{
    headRequest_.reset();
    info_->hostFellSilent = head.State() == HttpState::TimedOut || head.State() == HttpState::ConnectionTimedOut;
    info_->Announce(StageOf(head), 0, std::to_string(info_->retry));
    if (aborted_ || head.State() != HttpState::Finished)
        return End(DownloadResult::ServerUnreachable);

    const auto size = ParseNumber<std::int64_t>(head.Response().Header("Content-Length").value_or(""));
    if (head.Response().status != kOk || !size || *size < 0)
        return End(DownloadResult::Failed);
    // Refused as a file of the wrong digest would be, before a byte of it is written.
    if (info_->expectedSize && *size != *info_->expectedSize) {
        Log::Warning("{} is announced with {} bytes, but the manifest gives {}", info_->fileName, *size,
                     *info_->expectedSize);
        return End(DownloadResult::Md5Error);
    }
    if (*size > peer_limits::kMaxBundleBytes) {
        Log::Warning("{} is announced with {} bytes, more than a bundle may have", info_->fileName, *size);
        return End(DownloadResult::Md5Error);
    }

    if (!info_->expectedSize && !DownloadManager::Instance().AdmitUnlisted(info_->fileName, *size)) {
        Log::Warning("{} is announced with {} bytes, more than is left for files that no manifest sizes",
                     info_->fileName, *size);
        return End(DownloadResult::Md5Error);
    }
    // The folder does not empty itself within a run, so asking again would be refused again.
    if (!DownloadManager::Instance().AdmitToFolder(info_->fileName, *size - info_->downloadedSize)) {
        info_->retry = 0;
        return End(DownloadResult::Md5Error);
    }
    // Asked before the first byte, so that a full disk is named with what it lacks, and not tried again.
    if (const std::optional<FileFailure> full = CheckRoomFor(info_->tempPath, *size - info_->downloadedSize)) {
        Log::Warning("{} needs {} bytes more than the disk has free", info_->fileName, full->bytesShort);
        info_->fileFailure = full;
        info_->retry = 0;
        return End(DownloadResult::Failed);
    }

    info_->downloadSize = *size;
    const auto downloader = std::make_shared<BreakPointDownloader>(
        info_, [self = shared_from_this()](DownloadResult result) { self->End(result); });
    downloader_ = downloader;
    downloader->StartDownload();
}

void DownloadingTask::End(DownloadResult result)
{
    if (result != DownloadResult::Success)
        RemoveEmptyPartialFile();
    const bool cutOff = aborted_ && result != DownloadResult::Success;
    info_->result = cutOff ? DownloadResult::ForceAbort : result;
    onEnded_(*this);
}

} // namespace lorimel
