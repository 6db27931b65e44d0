#include "sdk/online/download/BreakPointDownloader.h"

#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "system/Sync.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace lorimel {
namespace {

constexpr float kConnectTimeoutSeconds = 5;
/// A transfer may take long on a slow network, but not stand still: a host that stops sending is given up on as soon
/// as one that does not answer the request for the size.
constexpr float kStallSeconds = 10;
constexpr int kRangeNotSatisfiable = 416;

} // namespace

BreakPointDownloader::BreakPointDownloader(std::shared_ptr<DownloadInfo> info, OnEnded onEnded)
    : info_{std::move(info)}, onEnded_{std::move(onEnded)}
{
}

void BreakPointDownloader::StartDownload()
{
    // Every byte is there already, as after a rename that failed: a range past the end would only be refused.
    if (info_->downloadSize > 0 && info_->downloadedSize == info_->downloadSize) {
        info_->Announce("start", 0);
        onEnded_(Install());
        info_->Announce("finish", info_->downloadedSize);
        return;
    }
    partialFile_.open(info_->tempPath, std::ios::binary | std::ios::app);
    HttpRequest request{.url = info_->url,
                        .connectTimeout = kConnectTimeoutSeconds,
                        .timeout = info_->timeout,
                        .stallTimeout = kStallSeconds};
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
    if (!std::exchange(headChecked_, true) && !AgreesWithRange(head)) {
        refused_ = true;
        return false;
    }
    // A server that sends more than it announced, or ignores the range, is not what the digest will accept either.
    if (info_->downloadedSize + static_cast<std::int64_t>(bytes.size()) > info_->downloadSize) {
        Log::Warning("{} went on past the {} bytes that the server announced, and was cut off", info_->fileName,
                     info_->downloadSize);
        refused_ = true;
        return false;
    }
    errno = 0;
    if (!partialFile_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        NoteWriteFailure();
        return false;
    }
    info_->downloadedSize += static_cast<std::int64_t>(bytes.size());
    return true;
}

/// Whether the reply's own account of its length and place fits the range asked for. A whole file in place of a
/// range is fitted by the length alone, and cut off if it would run past the file's end.
bool BreakPointDownloader::AgreesWithRange(const HttpResponse& head) const
{
    const std::int64_t rest = info_->downloadSize - info_->downloadedSize;
    if (const auto length = ParseNumber<std::int64_t>(head.Header("Content-Length").value_or(""));
        length && (*length > rest || *length < 0)) {
        Log::Warning("{} is sent with {} bytes, where {} were left to fetch", info_->fileName, *length, rest);
        return false;
    }
    const std::optional<std::string> range = head.Header("Content-Range");
    if (!range)
        return true;
    // "bytes FIRST-LAST/SIZE", with "*" for an unknown size.
    constexpr std::string_view kUnit = "bytes ";
    const std::string_view text = *range;
    const std::size_t dash = text.find('-');
    const std::size_t slash = text.find('/');
    const auto first = text.starts_with(kUnit) && dash != text.npos
                           ? ParseNumber<std::int64_t>(text.substr(kUnit.size(), dash - kUnit.size()))
                           : std::nullopt;
    const std::string_view size = slash == text.npos ? "" : Trim(text.substr(slash + 1));
    if (first == info_->downloadedSize && (size == "*" || ParseNumber<std::int64_t>(size) == info_->downloadSize))
        return true;
    Log::Warning("{} is sent as \"{:.80}\", where bytes from {} of {} were asked for", info_->fileName, text,
                 info_->downloadedSize, info_->downloadSize);
    return false;
}

void BreakPointDownloader::ReadHttpStream()
{
    info_->currProgress = static_cast<float>(static_cast<double>(info_->downloadedSize) /
                                             static_cast<double>(std::max(info_->downloadSize, info_->downloadedSize)));
    info_->OnProgressChange();
}

/// The system's reason, while it still stands.
void BreakPointDownloader::NoteWriteFailure()
{
    writeFailed_ = true;
    info_->fileFailure = FileFailure{info_->tempPath, {errno ? errno : EIO, std::system_category()}};
}

void BreakPointDownloader::OnTransferEnded(const HttpCall& call)
{
    errno = 0;
    partialFile_.close();
    if (partialFile_.fail() && !writeFailed_ && !refused_)
        NoteWriteFailure();
    if (writeFailed_ || (partialFile_.fail() && !refused_)) {
        info_->Announce("IOException", info_->downloadedSize);
        onEnded_(DownloadResult::Failed);
    } else if (refused_) {
        DeletePartialFile();
        info_->currProgress = 0;
        onEnded_(DownloadResult::Md5Error);
        info_->Announce("finish", info_->downloadedSize);
    } else if (call.State() != HttpState::Finished) {
        info_->hostFellSilent = call.State() == HttpState::TimedOut || call.State() == HttpState::ConnectionTimedOut;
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
    // Each step that fails names its file and the system's reason, never the server.
    const auto failed = [this](FileFailure failure) {
        Log::Error("cannot put {} in place: {} failed: {}", info_->fileName, failure.path.string(),
                   failure.error.message());
        info_->fileFailure = std::move(failure);
        return DownloadResult::Failed;
    };
    // Synced before the rename, or a power cut after it could leave the bundle's name on an empty file.
    if (const std::error_code reason = SyncFile(info_->tempPath))
        return failed({info_->tempPath, reason});
    // Renamed over, a FIFO or a link would be lost, and a folder would refuse.
    if (std::optional<FileFailure> failure = MakeWayFor(info_->savePath, EntryKind::File, Application::DataFolder()))
        return failed(std::move(*failure));
    std::error_code error;
    std::filesystem::rename(info_->tempPath, info_->savePath, error);
    if (error)
        return failed({info_->savePath, error});
    if (const std::filesystem::path folder = std::filesystem::path{info_->savePath}.parent_path();
        const std::error_code reason = SyncFolder(folder))
        return failed({folder, reason});
    return DownloadResult::Success;
}

void BreakPointDownloader::DeletePartialFile() const
{
    // Only the bytes of the download are its own to delete: what took their place while it ran goes aside.
    const std::filesystem::path partial = info_->tempPath;
    if (!IsUsableAs(partial, EntryKind::File)) {
        if (const std::optional<FileFailure> failure = MakeWayFor(partial, EntryKind::File, partial.parent_path()))
            Log::Error("cannot set {} aside: {}", failure->path.string(), failure->error.message());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
}

} // namespace lorimel
