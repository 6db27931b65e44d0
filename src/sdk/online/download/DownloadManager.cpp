#include "sdk/online/download/DownloadManager.h"

#include "engine/core/Background.h"
#include "engine/core/Files.h"
#include "engine/core/FolderSweep.h"
#include "engine/core/Log.h"
#include "engine/http/PeerLimits.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadingTask.h"
#include "sdk/online/download/StalePartialFiles.h"

namespace lorimel {
namespace {

/// One bundle to copy from the package: what stands in its way is cleared on the main thread, which may write to the
/// log as it sets something aside, and only the reading and writing of the bytes are left to the background.
struct Copy {
    std::string name;
    std::filesystem::path source;
    std::filesystem::path target;
    /// A bundle that the package lacks is no failure.
    bool packaged = true;
    std::optional<FileFailure> failure;
};

std::vector<Copy> Plan(const std::string& sourceFolder, const std::string& destinationFolder,
                       const std::vector<std::string>& names)
{
    std::vector<Copy> copies;
    for (const std::string& name : names) {
        Copy& copy = copies.emplace_back(name, fmt::format("{0}/{1}.ab", sourceFolder, name),
                                         fmt::format("{0}/{1}.ab", destinationFolder, name));
        std::error_code missing;
        if (!FilePathTools::IsSafeBundleName(name))
            copy.failure = FileFailure{copy.target, std::make_error_code(std::errc::invalid_argument)};
        else if (!std::filesystem::is_regular_file(copy.source, missing))
            copy.packaged = false;
        else
            copy.failure = MakeWayFor(copy.target, EntryKind::File, destinationFolder);
    }
    return copies;
}

std::vector<Copy> Write(std::vector<Copy> copies)
{
    for (Copy& copy : copies) {
        if (copy.failure || !copy.packaged)
            continue;
        const std::optional<std::string> bytes = ReadFile(copy.source);
        copy.packaged = bytes.has_value();
        if (bytes)
            copy.failure = WriteWholeFile(copy.target, *bytes);
    }
    return copies;
}

/// The copies are written in the background, once a folder that could only be emptied where it lies is empty; the
/// log and the callbacks hear of them here, on the main thread.
Routine CopyAll(std::string sourceFolder, std::string destinationFolder, std::vector<std::string> names,
                std::function<void(std::optional<FileFailure>)> onComplete, std::function<void()> onError,
                BackgroundJob<std::optional<FileFailure>> emptied)
{
    co_yield NextFrame{};
    while (emptied.valid() && !emptied.IsReady())
        co_yield NextFrame{};
    if (emptied.valid()) {
        if (const std::optional<FileFailure> failure = emptied.get())
            DebugUtil::LogError("cannot empty {}: {}", failure->path.string(), failure->error.message());
    }
    BackgroundJob<std::vector<Copy>> writing = Background::Run(
        [copies = Plan(sourceFolder, destinationFolder, names)]() mutable { return Write(std::move(copies)); });
    while (!writing.IsReady())
        co_yield NextFrame{};
    std::optional<FileFailure> first;
    for (Copy& copy : writing.get()) {
        if (!copy.packaged)
            DebugUtil::Log("{} is not in the package", copy.name);
        if (!copy.failure)
            continue;
        DebugUtil::LogError("cannot copy {} from the package: {}", copy.failure->path.string(),
                            copy.failure->error.message());
        if (!first)
            first = std::move(copy.failure);
        if (onError)
            onError();
    }
    if (onComplete)
        onComplete(std::move(first));
}

} // namespace

void DownloadManager::SetMaxDownloadsCount(int count)
{
    maxDownloads_ = count;
    DebugUtil::Log("Set Max Downloads Count:{0}", count);
}

DownloadManager::Job DownloadManager::DownloadInSeconds(const std::string& filename, std::string md5,
                                                        DownloadInfo::OnComplete onComplete)
{
    return Enqueue({filename, std::move(md5), std::move(onComplete)});
}

DownloadManager::Job DownloadManager::DownloadInSeconds(const std::string& directoryName, const std::string& filename,
                                                        std::string md5, DownloadInfo::OnComplete onComplete,
                                                        DownloadInfo::OnProgress onProgressChange)
{
    return Enqueue({directoryName, filename, std::move(md5), std::move(onComplete), std::move(onProgressChange)});
}

void DownloadManager::AbortDownloadTask(const std::string& fileName)
{
    if (const auto found = downloadingTasks_.find(fileName); found != downloadingTasks_.end())
        found->second->Abort();
}

void DownloadManager::AbortAllDownloadTask()
{
    if (std::exchange(isAborting_, true))
        return;
    for (const auto& [name, task] : std::exchange(downloadingTasks_, {}))
        task->Abort();
    for (const Job& job : std::exchange(pendingDownloads_, {})) {
        job->result = DownloadResult::ForceAbort;
        job->isFinished = true;
    }
    isAborting_ = false;
}

void DownloadManager::StopAllDownloadTask()
{
    StartRoutine(StopAll());
}

Routine DownloadManager::StopAll()
{
    AbortAllDownloadTask();
    co_yield NextFrame{};
}

void DownloadManager::CopyBundleToDownloadFolder(std::string sourceFolderName, std::string desFolderName,
                                                 std::vector<std::string> fileNames,
                                                 std::function<void(std::optional<FileFailure>)> onComplete,
                                                 std::function<void()> onError, bool clearDir)
{
    // A folder of many files takes long to empty, so it is moved aside at once and emptied in the background; one
    // that cannot be moved is emptied where it lies, in the background too, and the copy waits for that. What cannot
    // be emptied is written over, or fails to be, and the copy says so.
    BackgroundJob<std::optional<FileFailure>> emptied;
    if (std::error_code ignored; clearDir && std::filesystem::is_directory(desFolderName, ignored)) {
        if (const std::optional<FileFailure> failure =
                FolderSweep::Clear(desFolderName, FilePathTools::RemovedFolderPath(), true)) {
            DebugUtil::LogWarning("{} cannot be moved aside to be emptied: {}", failure->path.string(),
                                  failure->error.message());
            emptied = FolderSweep::EmptyInPlace(desFolderName);
        }
    }
    StartRoutine(CopyAll(std::move(sourceFolderName), std::move(desFolderName), std::move(fileNames),
                         std::move(onComplete), std::move(onError), std::move(emptied)));
}

void DownloadManager::OnUpdate()
{
    // Each download is measured against what the folder holds, and a walk of a folder of many files takes long: the
    // jobs wait for its count here, frame by frame, so that none waits for it on the main thread.
    if (!pendingDownloads_.empty() && !CountedFolderBytes(FilePathTools::PersistentFolderPathPlatform()))
        return;
    for (int free = maxDownloads_ - DownloadThreads(); free > 0 && !pendingDownloads_.empty(); --free) {
        const Job job = pendingDownloads_.front();
        pendingDownloads_.pop_front();
        StartTask(job);
    }
}

DownloadManager::Job DownloadManager::Enqueue(DownloadInfo info)
{
    return pendingDownloads_.emplace_back(std::make_shared<DownloadInfo>(std::move(info)));
}

void DownloadManager::StartTask(const Job& job)
{
    const bool running = downloadingTasks_.contains(job->fileName);
    if (running || job->savePath.empty()) {
        DebugUtil::LogWarning("{} {}", job->fileName,
                              running ? "is being downloaded already" : "is no bundle's name that can be stored");
        job->result = DownloadResult::Failed;
        FinishDownloadTask(job);
        return;
    }
    const auto onEnded = WhileAlive(this, [this](const DownloadingTask& task) { OnAttemptEnded(task); });
    const auto task = std::make_shared<DownloadingTask>(job, onEnded);
    downloadingTasks_[job->fileName] = task;
    task->Start();
}

void DownloadManager::OnAttemptEnded(const DownloadingTask& task)
{
    const Job job = task.Info();
    // By identity: after an abort of all, a new task may be running under the same name.
    std::erase_if(downloadingTasks_, [&](const auto& entry) { return entry.second.get() == &task; });
    if (job->result == DownloadResult::Success)
        FinishDownloadTask(job);
    else
        RetryDownload(job);
}

void DownloadManager::RetryDownload(const Job& job)
{
    // A file that the disk would not take is named to the player, with the reason, rather than fetched again at once:
    // the next attempt would meet the same disk, or find the whole file left behind and blame the server.
    if (job->fileFailure)
        return FinishDownloadTask(job);
    if (job->hostFellSilent && job->sharedRetries)
        return GiveUpBatch(job);
    if (job->retry < 1 || (job->sharedRetries && *job->sharedRetries < 1))
        return FinishDownloadTask(job);
    --job->retry;
    if (job->sharedRetries)
        --*job->sharedRetries;
    pendingDownloads_.push_back(job);
}

void DownloadManager::GiveUpBatch(const Job& job)
{
    *job->sharedRetries = 0;
    std::vector<Job> waiting;
    std::erase_if(pendingDownloads_, [&](const Job& pending) {
        if (pending->sharedRetries != job->sharedRetries)
            return false;
        waiting.push_back(pending);
        return true;
    });
    FinishDownloadTask(job);
    // What is under way ends in the same wait; what is waiting would only wait as long again, one after another.
    for (const Job& pending : waiting) {
        pending->result = DownloadResult::ServerUnreachable;
        pending->retry = 0;
        FinishDownloadTask(pending);
    }
}

bool DownloadManager::AdmitUnlisted(const std::string& fileName, std::int64_t bytes)
{
    const std::int64_t before = unlistedBytes_.contains(fileName) ? unlistedBytes_[fileName] : 0;
    if (unlistedTotal_ - before + bytes > peer_limits::kMaxUnlistedDownloadBytes)
        return false;
    unlistedTotal_ += bytes - before;
    unlistedBytes_[fileName] = bytes;
    return true;
}

bool DownloadManager::AdmitToFolder(const std::string& fileName, std::int64_t bytes)
{
    const std::int64_t before = admittedBytes_.contains(fileName) ? admittedBytes_[fileName] : 0;
    const auto fits = [&] {
        const std::int64_t held = WalkedFolderBytes(FilePathTools::PersistentFolderPathPlatform()) - freedBytes_;
        return held + admittedTotal_ - before + bytes <= peer_limits::kMaxDownloadFolderBytes;
    };
    // Downloads of bundles that no manifest lists any more make way first: otherwise, once the budget is spent, no
    // update would ever arrive again.
    if (!fits())
        freedBytes_ += VersionManager::Instance().ForgetDownloadsThatNoManifestLists();
    if (fits()) {
        admittedTotal_ += bytes - before;
        admittedBytes_[fileName] = bytes;
        return true;
    }
    if (!std::exchange(refusedForTheFolder_, true))
        Log::Warning("{} would take the download folder past its {} MiB, and is refused; so is any other that would",
                     fileName, peer_limits::kMaxDownloadFolderBytes >> 20);
    return false;
}

void DownloadManager::FinishDownloadTask(const Job& job)
{
    job->isFinished = true;
    if (job->onComplete)
        job->onComplete(*job);
}

} // namespace lorimel
