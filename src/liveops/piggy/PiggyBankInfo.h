#pragma once

#include <cstdint>
#include <string>

namespace lorimel {

struct StoragePiggyBankData;

/// The state of the piggy bank: its save record, and one flag of the preferences. Nothing is cached.
class PiggyBankInfo {
public:
    StoragePiggyBankData& GetStorageMgr() const;

    std::string currentActivityId() const;
    void SetCurrentActivityId(std::string id) const;

    /// Milliseconds since 1970 on the server's clock.
    std::int64_t StartTime() const;
    void SetStartTime(std::int64_t time) const;
    std::int64_t EndTime() const;
    void SetEndTime(std::int64_t time) const;

    int OpenLevel() const;
    void SetOpenLevel(int level) const;

    /// Switching it on also lists the activity as opened.
    bool IsActived() const;
    void SetIsActived(bool active) const;

    bool IsShowOpenPanel() const;
    void SetIsShowOpenPanel(bool shown) const;

    /// The end notice has been shown. Setting it also lists the activity as finished.
    bool IsShowClosePanel() const;
    void SetIsShowClosePanel(bool shown) const;

    /// Boxes bought since the activity was switched on.
    int PlayCount() const;
    void SetPlayCount(int count) const;

    /// The coins in the current box.
    int RewardTotalCount() const;
    void SetRewardTotalCount(int coins) const;

    /// The position of the current box in the sequence.
    int currentSaveBoxIndex() const;
    void SetCurrentSaveBoxIndex(int index) const;

    /// The opening notice has been dismissed since the activity was switched on.
    bool IsShowAnim() const;
    void SetIsShowAnim(bool shown) const;

    bool hasOpenActivity() const;
    bool hasShowFinish() const;
};

} // namespace lorimel
