#pragma once

#include "engine/core/SetAside.h"
#include "engine/reflect/Describe.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lorimel {

/// `TimeOut` is never given: a time-out shows as `ServerUnreachable`.
enum class DownloadResult { Unknown = -1, Success, Failed, TimeOut, ServerUnreachable, Md5Error, ForceAbort };
LORIMEL_ENUM(DownloadResult, Unknown, Success, Failed, TimeOut, ServerUnreachable, Md5Error, ForceAbort)

enum class ActivityResType { Non = -1, Activity, Bundle };

/// One download, from being queued to its end.
struct DownloadInfo {
    using OnComplete = std::function<void(const DownloadInfo&)>;
    using OnProgress = std::function<void(std::int64_t bytesDone, std::int64_t bytesTotal)>;

    /// A bundle of the remote manifest's version, which must have been loaded. Its size is the manifest's.
    DownloadInfo(const std::string& name, std::string md5, OnComplete callback);
    /// A file in another folder of the resource server.
    DownloadInfo(const std::string& directoryName, const std::string& name, std::string md5, OnComplete callback,
                 OnProgress progress);
    /// A live event's file, which is served as "folder_name_MD5.ab" and stored as "folder/name.ab".
    DownloadInfo(const std::string& directoryName, const std::string& fileNameWithMd5, ActivityResType resType);

    void OnProgressChange() const;
    /// Raises a `DownloadFileEvent` for this file.
    void Announce(const char* stage, std::int64_t bytes, const std::string& data = {}) const;

    /// Relative to the download folder.
    std::string fileName;
    std::string fileMd5;
    std::string url;
    /// Empty when the name would lead out of the download folder, or is too long to be stored there.
    std::string savePath;
    /// Holds what has arrived so far, from one attempt or run to the next.
    std::string tempPath;
    /// Seconds for one attempt's transfer; may be changed after queueing.
    float timeout = 20;
    /// What the manifest gives, when it does; a file host that announces another size is not believed.
    std::optional<std::int64_t> expectedSize;
    /// As the file host announced it, within the bounds above; a transfer that would go past it is cut off there.
    std::int64_t downloadSize = 0;
    std::int64_t downloadedSize = 0;
    OnComplete onComplete;
    OnProgress onProgressChange;
    /// How many more attempts may follow a failure.
    int retry = 3;
    /// The retries that the jobs of one batch share, such as one start's, besides each job's own; none for a job on
    /// its own.
    std::shared_ptr<int> sharedRetries;
    /// Whether the last attempt ended because the file host said nothing for as long as a request waits. A batch is
    /// not tried again after that: each of its attempts would wait as long, and the host is no nearer to answering.
    bool hostFellSilent = false;
    /// From 0 to 1.
    float currProgress = 0;
    bool isFinished = false;
    DownloadResult result = DownloadResult::Unknown;
    /// Why the last attempt could not keep what arrived, where the disk or the folder was at fault rather than the
    /// network: the player is told that, not that the server failed.
    std::optional<FileFailure> fileFailure;

private:
    void SetFileName(const std::string& name);
};

} // namespace lorimel
