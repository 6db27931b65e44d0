#include "sdk/online/download/BreakPointDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"
#include "engine/http/Http.h"
#include "sdk/online/bundles/AssetUtils.h"

#include <filesystem>
#include <fstream>

namespace lorimel {
namespace {

constexpr float kConnectTimeoutSeconds = 5;
constexpr int kRangeNotSatisfiable = 416;

} // namespace

BreakPointDownloader::BreakPointDownloader(std::shared_ptr<DownloadInfo> info, OnEnded onEnded)
    : info_{std::move(info)}, onEnded_{std::move(onEnded)}
{
}

void BreakPointDownloader::StartDownload()
{
    partialFile_.open(info_->tempPath, std::ios::binary | std::ios::app);
    HttpRequest request{.url = info_->url, .connectTimeout = kConnectTimeoutSeconds, .timeout = info_->timeout};
    request.headers = {{"Range", fmt::format("bytes={0}-{1}", info_->downloadedSize, info_->downloadSize)}};
    const auto self = shared_from_this();
    request.sink = [self](const HttpResponse& head, std::string_view bytes) { return self->Store(head, bytes); };
    request_ = Http::Send(
        std::move(request), [self](HttpCall& call) { self->OnTransferEnded(call); },
        [self](HttpCall&) { self->ReadHttpStream(); });
    info_->Announce("start", 0);
}

void BreakPointDownloader::CancelDownload()
{
    request_->Abort();
}

/// Runs as the bytes arrive, so that a reply never piles up in memory, however long the server talks.
bool BreakPointDownloader::Store(const HttpResponse& head, std::string_view bytes)
{
    if (!head.IsSuccess())
        return true;
    // A server that sends more than it announced, or ignores the range, is not what the digest will accept either.
    if (info_->downloadedSize + static_cast<std::int64_t>(bytes.size()) > info_->downloadSize) {
        overran_ = true;
        return false;
    }
    if (!partialFile_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        writeFailed_ = true;
        return false;
    }
    info_->downloadedSize += static_cast<std::int64_t>(bytes.size());
    return true;
}

void BreakPointDownloader::ReadHttpStream()
{
    info_->currProgress = static_cast<float>(static_cast<double>(info_->downloadedSize) /
                                             static_cast<double>(std::max(info_->downloadSize, info_->downloadedSize)));
    info_->OnProgressChange();
}

void BreakPointDownloader::OnTransferEnded(const HttpCall& call)
{
    partialFile_.close();
    if (writeFailed_ || (partialFile_.fail() && !overran_)) {
        info_->Announce("IOException", info_->downloadedSize);
        onEnded_(DownloadResult::Failed);
    } else if (overran_) {
        Log::Warning("{} went on past the {} bytes that the server announced, and was cut off", info_->fileName,
                     info_->downloadSize);
        DeletePartialFile();
        info_->currProgress = 0;
        onEnded_(DownloadResult::Md5Error);
        info_->Announce("finish", info_->downloadedSize);
    } else if (call.State() != HttpState::Finished) {
        info_->Announce("failure", 0);
        onEnded_(DownloadResult::ServerUnreachable);
    } else if (!call.Response().IsSuccess()) {
        if (call.Response().status == kRangeNotSatisfiable)
            DeletePartialFile();
        info_->Announce("failure", info_->downloadedSize);
        onEnded_(DownloadResult::Failed);
    } else {
        onEnded_(Install());
        info_->Announce("finish", info_->downloadedSize);
    }
}

DownloadResult BreakPointDownloader::Install()
{
    const auto digest = AssetUtils::BuildFileMd5(info_->tempPath);
    if (!digest || *digest != Trim(info_->fileMd5)) {
        DeletePartialFile();
        info_->currProgress = 0;
        return DownloadResult::Md5Error;
    }
    info_->currProgress = 1;
    std::error_code error;
    // Renamed over, a FIFO or a link would be lost, and a folder would refuse.
    if (const std::optional<FileFailure> failure =
            MakeWayFor(info_->savePath, EntryKind::File, std::filesystem::path{info_->savePath}.parent_path()))
        return DownloadResult::Failed;
    std::filesystem::rename(info_->tempPath, info_->savePath, error);
    return error ? DownloadResult::Failed : DownloadResult::Success;
}

void BreakPointDownloader::DeletePartialFile() const
{
    std::error_code ignored;
    std::filesystem::remove(info_->tempPath, ignored);
}

} // namespace lorimel
