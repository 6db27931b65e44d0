#pragma once

#include "sdk/core/storage/StorageBase.h"
#include "sdk/core/storage/records/StorageFunnel.h"

namespace lorimel {

/// The match side's prompts, advert caps and upgrade markers. Days are local dates written "yyyyMMdd".
/// Fields named like those of `StorageCommonData` are independent of them.
struct StorageOldCommonData final : StorageRecord<StorageOldCommonData> {
    StorageDictionary<std::string, int> goodsData{SaveTiming::AtOnce};
    SavedAtOnce<int> hasFirstLead;
    StorageFunnel funnelData;
    StorageDictionary<std::string, int> enterRoomTime{SaveTiming::AtOnce};
    StorageDictionary<std::string, int> itemChangeTime{SaveTiming::AtOnce};
    SavedAtOnce<bool> likeUs;
    SavedAtOnce<bool> rateUs; ///< The rate-us panel has been answered.
    SavedAtOnce<bool> connectFacebook;
    SavedAtOnce<bool> acceptPrivacy;
    SavedAtOnce<std::string> interstialLastShowDay; ///< The day that `interstitialTodayCounter` belongs to.
    SavedAtOnce<int> interstitialTodayCounter;
    SavedAtOnce<std::string> rewardLastShowDay; ///< The day that `rewardTodayCounter` belongs to.
    SavedAtOnce<int> rewardTodayCounter;
    SavedAtOnce<std::string> starterPackShowTime;
    SavedAtOnce<int> shouldShowStarterPack;
    SavedAtOnce<bool> checkedStarterPackStatus;
    SavedAtOnce<int> connectFacebookNumber;
    SavedAtOnce<std::string> lastCompleteMatchDay;
    SavedAtOnce<int> todayCompleteLevelNumber;
    SavedAtOnce<bool> haveUpgradeRewardMail; ///< A reward for updating the game is due.
    SavedAtOnce<std::string> rewardUpgradeVersion;
    StorageList<int> newElementTipsCompleteList{SaveTiming::AtOnce};
    SavedAtOnce<std::string> rewardUpgradeVersionAndroid; ///< The version for which that reward was claimed.
    SavedAtOnce<std::string> rewardUpgradeVersionIos;
    SavedAtOnce<bool> checkedUpgradeVersion;
    SavedAtOnce<int> shopVideoAdsCount;
    SavedAtOnce<int> winVideoAdsCount;
    SavedAtOnce<int> beforeAddMoveVideoAdsCount;
    SavedAtOnce<int> afterAddMoveVideoAdsCount;

    LORIMEL_DESCRIBE(StorageOldCommonData, void, goodsData, hasFirstLead, funnelData, enterRoomTime, itemChangeTime,
                     likeUs, rateUs, connectFacebook, acceptPrivacy, interstialLastShowDay, interstitialTodayCounter,
                     rewardLastShowDay, rewardTodayCounter, starterPackShowTime, shouldShowStarterPack,
                     checkedStarterPackStatus, connectFacebookNumber, lastCompleteMatchDay, todayCompleteLevelNumber,
                     haveUpgradeRewardMail, rewardUpgradeVersion, newElementTipsCompleteList,
                     rewardUpgradeVersionAndroid, rewardUpgradeVersionIos, checkedUpgradeVersion, shopVideoAdsCount,
                     winVideoAdsCount, beforeAddMoveVideoAdsCount, afterAddMoveVideoAdsCount)
};

} // namespace lorimel
