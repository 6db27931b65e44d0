#pragma once

#include "engine/core/SetAside.h"

#include "sdk/core/Manager.h"
#include "sdk/online/download/DownloadInfo.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace lorimel {

class DownloadingTask;

/// Brings bundles into the download folder, from the resource server or from the game's own package. A download
/// resumes where an earlier one broke off, is tried four times, and replaces the old file only when its digest matches.
/// Its stages are announced as `DownloadFileEvent`.
class DownloadManager final : public Manager<DownloadManager> {
public:
    using Job = std::shared_ptr<DownloadInfo>;

    void SetMaxDownloadsCount(int count);
    /// How many jobs are running.
    int DownloadThreads() const { return static_cast<int>(downloadingTasks_.size()); }

    /// These only queue a job; see `DownloadInfo` for what each fetches. A name that leads out of the download
    /// folder ends as `Failed`, and so does a job for a file that another is fetching.
    Job DownloadInSeconds(const std::string& filename, std::string md5, DownloadInfo::OnComplete onComplete);
    Job DownloadInSeconds(const std::string& directoryName, const std::string& filename, std::string md5,
                          DownloadInfo::OnComplete onComplete, DownloadInfo::OnProgress onProgressChange);
    /// A template, so that "{}" for a callback does not end up here as a resource type.
    Job DownloadInSeconds(const std::string& directoryName, const std::string& fileNameWithMd5,
                          std::same_as<ActivityResType> auto resType)
    {
        return Enqueue({directoryName, fileNameWithMd5, resType});
    }

    /// Whether a file whose size no manifest gives may take `bytes` in the download folder: all such files of a run
    /// together are held to their own bound. A file admitted again is counted by its latest size.
    bool AdmitUnlisted(const std::string& fileName, std::int64_t bytes);
    /// Whether `bytes` more may be written to the download folder for the file, within the folder's budget: what the
    /// folder held when it was last walked, and what the downloads of the run were let in with. A file admitted again
    /// is counted by its latest figure. Past the budget, the downloads that no manifest lists any more are removed
    /// first; the first refusal of a run is logged.
    bool AdmitToFolder(const std::string& fileName, std::int64_t bytes);

    /// An aborted job still calls back, in the next frame.
    void AbortDownloadTask(const std::string& fileName);
    /// Jobs that were still queued are dropped without a call.
    void AbortAllDownloadTask();
    /// The same, from a routine that ends one frame later.
    void StopAllDownloadTask();

    /// Copies NAME.ab for each name, skipping those that the source lacks. What stands in a copy's way and is not of
    /// its kind is set aside. `onComplete` is always called, on a later frame, with the first copy that could not be
    /// written, if any; `onError` is called before it for each of them.
    void CopyBundleToDownloadFolder(std::string sourceFolderName, std::string desFolderName,
                                    std::vector<std::string> fileNames,
                                    std::function<void(std::optional<FileFailure>)> onComplete,
                                    std::function<void()> onError, bool clearDir);

private:
    void OnUpdate() override;
    /// Ends `job`, whose host fell silent, and every other of its batch that has not begun, without retries.
    void GiveUpBatch(const Job& job);

    Routine StopAll();
    Job Enqueue(DownloadInfo info);
    void StartTask(const Job& job);
    void OnAttemptEnded(const DownloadingTask& task);
    void RetryDownload(const Job& job);
    void FinishDownloadTask(const Job& job);

    int maxDownloads_ = 4;
    std::deque<Job> pendingDownloads_;
    std::map<std::string, std::shared_ptr<DownloadingTask>> downloadingTasks_;
    bool isAborting_ = false;
    std::map<std::string, std::int64_t> unlistedBytes_;
    std::int64_t unlistedTotal_ = 0;
    std::map<std::string, std::int64_t> admittedBytes_;
    std::int64_t admittedTotal_ = 0;
    /// What was removed to make room since the folder was walked.
    std::int64_t freedBytes_ = 0;
    bool refusedForTheFolder_ = false;
};

} // namespace lorimel
