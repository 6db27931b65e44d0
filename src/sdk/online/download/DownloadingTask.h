#pragma once

#include "sdk/online/download/DownloadInfo.h"

#include <memory>

namespace lorimel {

class BreakPointDownloader;
class HttpCall;

/// One attempt at a download: asks for the file's size, then has the rest of it transferred.
class DownloadingTask : public std::enable_shared_from_this<DownloadingTask> {
public:
    /// Called once, when the job's `result` says how the attempt went.
    using OnEnded = std::function<void(const DownloadingTask&)>;

    DownloadingTask(std::shared_ptr<DownloadInfo> info, OnEnded onEnded);

    const std::shared_ptr<DownloadInfo>& Info() const { return info_; }

    void Start();
    /// Leaves the job no retry. The attempt ends in the next frame.
    void Abort();

private:
    bool OpenPartialFile();
    void HttpDownload();
    void OnHeadEnded(const HttpCall& head);
    void RemoveEmptyPartialFile() const;
    void End(DownloadResult result);

    std::shared_ptr<DownloadInfo> info_;
    OnEnded onEnded_;
    std::shared_ptr<HttpCall> headRequest_;
    std::weak_ptr<BreakPointDownloader> downloader_;
    bool aborted_ = false;
};

} // namespace lorimel
