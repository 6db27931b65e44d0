#pragma once

#include "engine/core/SetAside.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/online/SingleResDownloader.h"

#include <map>
#include <optional>
#include <set>

namespace lorimel {

/// Fetches a room's missing and outdated bundles in the background.
class AutoResDownloader final : public GlobalSystem<AutoResDownloader> {
public:
    /// A room is handled once in a run, unless one of its files fails: then it may be asked for again. Either way its
    /// download is reported once in a run.
    void DownLoadRoomRes(int roomId);
    void AllowAgain(int roomId) { records_.erase(roomId); }

    /// Whether any of the room's files is still queued.
    bool IsDownloading(int roomId) const;

    /// From 0 to 1; 1 when there is nothing to do.
    float GetProgress() const { return downloader_.GetProcess(); }
    /// Where the disk or the folder was at fault for the last file that failed for good, since a room's download
    /// began: a full disk is named as such, not as a download that broke off.
    const std::optional<FileFailure>& LastFileFailure() const { return lastFileFailure_; }

private:
    void OnFileDone(const DownloadInfo& download);

    std::set<int> records_;
    std::set<int> reported_;
    std::map<std::string, int> roomOfQueuedFile_;
    SingleResDownloader downloader_;
    std::optional<FileFailure> lastFileFailure_;
};

} // namespace lorimel
