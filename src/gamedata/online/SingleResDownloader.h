/// Downloads a queue of bundles, one at a time. A file that fails goes to the back of the queue for up to three more
/// tries; its owner hears only of each file's final outcome. However many files the queue holds, their failed
/// attempts are tried again only so often in all, from one StartWork to the next.
#pragma once

#include "engine/routine/Routine.h"
#include "home/resources/LevelResVisiter.h"

#include <deque>
#include <functional>
#include <memory>

namespace lorimel {

struct DownloadInfo;

class SingleResDownloader {
public:
    using Callback = std::function<void(const DownloadInfo&)>;

    SingleResDownloader() = default;
    SingleResDownloader(const SingleResDownloader&) = delete;
    SingleResDownloader& operator=(const SingleResDownloader&) = delete;
    ~SingleResDownloader() { worker_.Stop(); }

    void AddDownloadRes(LevelResVisiter::FileInfo fileInfo);

    /// Works until `EndWork`, also on files added later. Calling it again replaces the callback and restarts the count.
    void StartWork(Callback onComplete);
    /// Empties the queue. A download in flight still finishes and enters the manifest, but is not reported.
    void EndWork();

    /// From 0 to 1; 1 when there is nothing to do.
    float GetProcess() const;

private:
    static constexpr int kRetries = 3;

    struct Info {
        LevelResVisiter::FileInfo fileInfo;
        int tryTimes = kRetries;
    };

    /// The download of the queue's head. Its completion counts only while this lives.
    struct Attempt {
        std::shared_ptr<const DownloadInfo> download;
    };

    Routine Work();
    void Download(const LevelResVisiter::FileInfo& file);
    void OnDownloadComplete(const DownloadInfo& download);

    std::deque<Info> waitingQueue_;
    std::shared_ptr<Attempt> attempt_;
    RoutineHandle worker_;
    Callback onComplete_;
    int finishedCount_ = 0;
    std::shared_ptr<int> retries_ = std::make_shared<int>(0);
};

} // namespace lorimel
