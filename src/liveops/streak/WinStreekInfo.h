#pragma once

#include <cstdint>
#include <string>

namespace lorimel {

struct StorageWinstreakData;

/// The win streak's save, read and written afresh at each call.
class WinStreekInfo {
public:
    StorageWinstreakData& GetStorageMgr() const;

    std::string currentActivityId() const;
    void SetCurrentActivityId(const std::string& id) const;
    bool IsShowOpenPanel() const;
    void SetIsShowOpenPanel(bool shown) const;
    bool IsShowClosePanel() const;
    /// Shown also records the running as finished.
    void SetIsShowClosePanel(bool shown) const;
    bool IsWinStreekActived() const;
    /// Switched on also records the running as opened.
    void SetIsWinStreekActived(bool active) const;
    int WinStreekLevel() const;
    void SetWinStreekLevel(int level) const;
    int PlayWinStreekCount() const;
    void SetPlayWinStreekCount(int count) const;
    /// Milliseconds since 1970.
    std::int64_t StartTime() const;
    void SetStartTime(std::int64_t milliseconds) const;
    std::int64_t EndTime() const;
    void SetEndTime(std::int64_t milliseconds) const;
    int OpenLevel() const;
    void SetOpenLevel(int level) const;

    bool hasOpenActivity() const;
    bool hasShowFinish() const;
};

} // namespace lorimel
