#pragma once

#include "liveops/SavedActivityInfo.h"
#include "sdk/core/storage/records/StorageOneTimePassData.h"

namespace lorimel {

/// The state of the one-time pass: its save record, and a few values of the preferences. The medals themselves are
/// goods.
class OneTimePassInfo final : public SavedActivityInfo<StorageOneTimePassData> {
public:
    StorageOneTimePassData& GetStorageMgr() const override;

    /// The medals held.
    int RewardTotalCount() const;

    int RewardRemainTotalCount() const;
    void SetRewardRemainTotalCount(int count) const;

    /// Rounds played since the pass was switched on.
    int OneTimePlayCount() const;
    void SetOneTimePlayCount(int count) const;

    int ResetConsumeCoin() const;
    void SetResetConsumeCoin(int coins) const;

    /// The medals have been looked at since the pass was switched on.
    bool IsShowAnim() const;
    void SetIsShowAnim(bool shown) const;

    int ResetCoinCount() const;
    void SetResetCoinCount(int coins) const;

    /// The steps paid in this round, by number from 1.
    bool IsClaimed(int tier) const;
    /// A step whose number is in the record is never paid again, whatever the record holds for it.
    bool HasClaimEntry(int tier) const;
    void SetClaimed(int tier) const;
    void ForgetClaims() const;

    /// Forgets the pass; the medals and the preferences stay.
    void resetData() const;
};

} // namespace lorimel
