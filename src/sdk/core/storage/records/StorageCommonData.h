#pragma once

#include "sdk/core/storage/StorageBase.h"

namespace lorimel {

/// The prompts and switches of the home game.
struct StorageCommonData final : StorageRecord<StorageCommonData> {
    SavedAtOnce<int> id;
    StorageDictionary<std::string, int> items{SaveTiming::AtOnce};
    SavedAtOnce<int> hasFirstLead;
    SavedAtOnce<bool> likeUs;          ///< The like-us prompt is done with.
    SavedAtOnce<bool> rateUs;          ///< The rate-us prompt is done with.
    SavedAtOnce<bool> connectFacebook; ///< The prompt to bind is done with, or the reward for binding paid.
    SavedAtOnce<std::string>
        lastPopupLikeUs; ///< The earliest time of the next prompt, as "yyyy-MM-dd HH:mm:ssZ"; so are the next two.
    SavedAtOnce<std::string> lastPopupRateUs;
    SavedAtOnce<std::string> lastPopupConnectFacebook;
    SavedAtOnce<bool> acceptPrivacy;
    SavedAtOnce<std::string> interstialLastShowDay;
    SavedAtOnce<int> interstitialTodayCounter;
    SavedAtOnce<std::string> rewardLastShowDay;
    SavedAtOnce<int> rewardTodayCounter;
    SavedAtOnce<std::string> starterPackShowTime;
    SavedAtOnce<int> shouldShowStarterPack;
    SavedAtOnce<bool> notifitionOn; ///< Local notifications are switched on.
    SavedAtOnce<bool> musicOn;
    SavedAtOnce<bool> soundOn;

    LORIMEL_DESCRIBE(StorageCommonData, void, id, items, hasFirstLead, likeUs, rateUs, connectFacebook, lastPopupLikeUs,
                     lastPopupRateUs, lastPopupConnectFacebook, acceptPrivacy, interstialLastShowDay,
                     interstitialTodayCounter, rewardLastShowDay, rewardTodayCounter, starterPackShowTime,
                     shouldShowStarterPack, notifitionOn, musicOn, soundOn)
};

} // namespace lorimel
