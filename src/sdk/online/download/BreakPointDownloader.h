#pragma once

#include "sdk/online/download/DownloadInfo.h"

#include <memory>

namespace lorimel {

class HttpCall;

/// Streams what the partial file still lacks onto its end, and moves it into place when its digest matches.
/// Its request keeps it alive.
class BreakPointDownloader : public std::enable_shared_from_this<BreakPointDownloader> {
public:
    using OnEnded = std::function<void(DownloadResult)>;

    BreakPointDownloader(std::shared_ptr<DownloadInfo> info, OnEnded onEnded);

    void StartDownload();
    void CancelDownload();

private:
    void ReadHttpStream(HttpCall& call);
    void OnTransferEnded(const HttpCall& call);
    DownloadResult Install();
    void DeletePartialFile() const;

    std::shared_ptr<DownloadInfo> info_;
    OnEnded onEnded_;
    std::shared_ptr<HttpCall> request_;
    bool writeFailed_ = false;
};

} // namespace lorimel
