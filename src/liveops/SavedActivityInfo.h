#pragma once

#include "sdk/core/storage/StorageList.h"

#include <cstdint>
#include <string>

namespace lorimel {

/// What the timed activities that live from their own save record keep alike there: the running that is held, its
/// window and lowest level, and whether it was switched on and seen to its end. Nothing is cached, so every read sees
/// the save that is loaded now.
template <class Record>
class SavedActivityInfo {
public:
    virtual ~SavedActivityInfo() = default;

    virtual Record& GetStorageMgr() const = 0;

    std::string currentActivityId() const { return GetStorageMgr().currentActivityId; }
    void SetCurrentActivityId(std::string id) const { GetStorageMgr().currentActivityId = std::move(id); }

    /// Milliseconds since 1970 on the server's clock.
    std::int64_t StartTime() const { return GetStorageMgr().currentActivityStartTime; }
    void SetStartTime(std::int64_t time) const { GetStorageMgr().currentActivityStartTime = time; }
    std::int64_t EndTime() const { return GetStorageMgr().currentActivityEndTime; }
    void SetEndTime(std::int64_t time) const { GetStorageMgr().currentActivityEndTime = time; }

    int OpenLevel() const { return GetStorageMgr().currentActivityLevel; }
    void SetOpenLevel(int level) const { GetStorageMgr().currentActivityLevel = level; }

    bool IsShowOpenPanel() const { return GetStorageMgr().needShowOpenPanel; }
    void SetIsShowOpenPanel(bool shown) const { GetStorageMgr().needShowOpenPanel = shown; }

    /// The end notice has been shown. Setting it also lists the running as finished.
    bool IsShowClosePanel() const { return GetStorageMgr().needShowEndPanel; }
    void SetIsShowClosePanel(bool shown) const
    {
        Record& record = GetStorageMgr();
        if (shown)
            AddOnce(record.hasFinishActivityIds, record.currentActivityId);
        record.needShowEndPanel = shown;
    }

    /// Switching it on also lists the running as opened.
    bool IsActived() const { return GetStorageMgr().isActived; }
    void SetIsActived(bool active) const
    {
        Record& record = GetStorageMgr();
        record.isActived = active;
        if (active)
            AddOnce(record.hasOpenActivityIds, record.currentActivityId);
    }

    /// The running held has been switched on at least once.
    bool hasOpenActivity() const
    {
        const Record& record = GetStorageMgr();
        return record.isActived || record.hasOpenActivityIds.Contains(record.currentActivityId);
    }

    /// The running held has shown its end notice.
    bool hasShowFinish() const
    {
        const Record& record = GetStorageMgr();
        return record.needShowEndPanel || record.hasFinishActivityIds.Contains(record.currentActivityId);
    }

private:
    static void AddOnce(StorageList<std::string>& ids, const std::string& id)
    {
        if (!ids.Contains(id))
            ids.Add(id);
    }
};

} // namespace lorimel
