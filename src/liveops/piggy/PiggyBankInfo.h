#pragma once

#include "liveops/SavedActivityInfo.h"
#include "sdk/core/storage/records/StoragePiggyBankData.h"

namespace lorimel {

/// The state of the piggy bank: its save record, and one flag of the preferences.
class PiggyBankInfo final : public SavedActivityInfo<StoragePiggyBankData> {
public:
    StoragePiggyBankData& GetStorageMgr() const override;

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
};

} // namespace lorimel
