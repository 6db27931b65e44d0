#pragma once

#include "sdk/online/download/DownloadInfo.h"

#include <fstream>
#include <memory>
#include <string_view>

namespace lorimel {

class HttpCall;
struct HttpResponse;

/// Streams what the partial file still lacks onto its end, as it arrives, and moves it into place when its digest
/// matches. Nothing past the size that the server announced is taken, nor a reply that places itself elsewhere in the
/// file. Its request keeps it alive.
class BreakPointDownloader : public std::enable_shared_from_this<BreakPointDownloader> {
public:
    using OnEnded = std::function<void(DownloadResult)>;

    BreakPointDownloader(std::shared_ptr<DownloadInfo> info, OnEnded onEnded);

    void StartDownload();
    void CancelDownload();

private:
    bool Store(const HttpResponse& head, std::string_view bytes);
    bool AgreesWithRange(const HttpResponse& head) const;
    void ReadHttpStream();
    void OnTransferEnded(const HttpCall& call);
    DownloadResult Install();
    void DeletePartialFile() const;
    void NoteWriteFailure();

    std::shared_ptr<DownloadInfo> info_;
    OnEnded onEnded_;
    std::shared_ptr<HttpCall> request_;
    std::ofstream partialFile_;
    bool writeFailed_ = false;
    bool headChecked_ = false;
    /// The reply disagreed with what was asked for, or ran past it; it counts as a wrong digest.
    bool refused_ = false;
};

} // namespace lorimel
