#include "sdk/online/download/BreakPointDownloader.h"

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
    HttpRequest request{.url = info_->url, .connectTimeout = kConnectTimeoutSeconds, .timeout = info_->timeout};
    request.headers = {{"Range", fmt::format("bytes={0}-{1}", info_->downloadedSize, info_->downloadSize)}};
    const auto self = shared_from_this();
    request_ = Http::Send(
        std::move(request), [self](HttpCall& call) { self->OnTransferEnded(call); },
        [self](HttpCall& call) { self->ReadHttpStream(call); });
    info_->Announce("start", 0);
}

void BreakPointDownloader::CancelDownload()
{
    request_->Abort();
}

void BreakPointDownloader::ReadHttpStream(HttpCall& call)
{
    const std::string bytes = call.TakeBody();
    if (!call.Response().IsSuccess())
        return;

    std::ofstream file{info_->tempPath, std::ios::binary | std::ios::app};
    if (!(file << bytes << std::flush)) {
        writeFailed_ = true;
        call.Abort();
        return;
    }
    info_->downloadedSize += static_cast<int>(bytes.size());
    info_->currProgress = static_cast<float>(info_->downloadedSize) /
                          static_cast<float>(std::max(info_->downloadSize, info_->downloadedSize));
    info_->OnProgressChange();
}

void BreakPointDownloader::OnTransferEnded(const HttpCall& call)
{
    if (writeFailed_) {
        info_->Announce("IOException", info_->downloadedSize);
        onEnded_(DownloadResult::Failed);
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
    std::filesystem::rename(info_->tempPath, info_->savePath, error);
    return error ? DownloadResult::Failed : DownloadResult::Success;
}

void BreakPointDownloader::DeletePartialFile() const
{
    std::error_code ignored;
    std::filesystem::remove(info_->tempPath, ignored);
}

} // namespace lorimel
