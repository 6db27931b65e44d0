#pragma once

#include <cstdint>
#include <string>

namespace lorimel {

struct StorageOneTimePassData;

/// The state of the one-time pass: its save record, and a few values of the preferences. Nothing is cached, so every
/// read sees the save that is loaded now. The medals themselves are goods.
class OneTimePassInfo {
public:
    StorageOneTimePassData& GetStorageMgr() const;

    std::string currentActivityId() const;
    void SetCurrentActivityId(std::string id) const;

    /// The medals held.
    int RewardTotalCount() const;

    int RewardRemainTotalCount() const;
    void SetRewardRemainTotalCount(int count) const;

    /// Rounds played since the pass was switched on.
    int OneTimePlayCount() const;
    void SetOneTimePlayCount(int count) const;

    int ResetConsumeCoin() const;
    void SetResetConsumeCoin(int coins) const;

    bool IsShowOpenPanel() const;
    void SetIsShowOpenPanel(bool shown) const;

    /// The end notice has been shown. Setting it also lists the pass as finished.
    bool IsShowClosePanel() const;
    void SetIsShowClosePanel(bool shown) const;

    /// Switching it on also lists the pass as opened.
    bool IsOneTimePassActived() const;
    void SetIsOneTimePassActived(bool active) const;

    /// The medals have been looked at since the pass was switched on.
    bool IsShowAnim() const;
    void SetIsShowAnim(bool shown) const;

    /// Milliseconds since 1970 on the server's clock.
    std::int64_t StartTime() const;
    void SetStartTime(std::int64_t time) const;
    std::int64_t EndTime() const;
    void SetEndTime(std::int64_t time) const;

    int OpenLevel() const;
    void SetOpenLevel(int level) const;
    int ResetCoinCount() const;
    void SetResetCoinCount(int coins) const;

    /// The steps paid in this round, by number from 1.
    bool IsClaimed(int tier) const;
    void SetClaimed(int tier) const;
    void ForgetClaims() const;

    bool hasOpenActivity() const;
    bool hasShowFinish() const;

    /// Forgets the pass; the medals and the preferences stay.
    void resetData() const;
};

} // namespace lorimel
