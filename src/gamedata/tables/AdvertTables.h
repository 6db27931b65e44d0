/// Rows of the tables that give the advert limits until the server sends its own.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// The limits on interstitials; row 1 is used. Times are seconds.
struct TableInterstitial : TableBase {
    int UnlockLevel = 0;
    int CD = 0;                   ///< Cool-down between two interstitials.
    int BackgroundTimeLength = 0; ///< Time in the background after which a resume may show one.
    int Max = 0;                  ///< Interstitials a day.
    int HomeToChaperCD = 0;
    int ChapterToHomeCD = 0;
    int MatchToHomeCD = 0;
    int HomeToMatchCD = 0;
    int HomeCompleteCD = 0;

    LORIMEL_DESCRIBE(TableInterstitial, TableBase, UnlockLevel, CD, BackgroundTimeLength, Max, HomeToChaperCD,
                     ChapterToHomeCD, MatchToHomeCD, HomeToMatchCD, HomeCompleteCD)
};

/// The limits and rewards of videos; row 1 is used.
struct TableRewardVideo : TableBase {
    int VedioRecoverEnergyCount = 0; ///< Lives for one video.
    int EnergyRecoverMaxEachDay = 0;
    int showAdLessEenergy = 0;
    int UnlockLevel = 0;
    int ShopRewardCoins_Account = 0;
    int ShopRewardCoins_Max = 0;
    int SuccessRewardCoins_Account = 0;
    int SuccessRewardCoins_Max = 0;
    int BeforeRewardMatchMoves_Account = 0;
    int BeforeRewardMatchMoves_Max = 0;
    int AfterRewardMatchMoves_Account = 0;
    int AfterRewardMatchMoves_Max = 0;

    LORIMEL_DESCRIBE(TableRewardVideo, TableBase, VedioRecoverEnergyCount, EnergyRecoverMaxEachDay, showAdLessEenergy,
                     UnlockLevel, ShopRewardCoins_Account, ShopRewardCoins_Max, SuccessRewardCoins_Account,
                     SuccessRewardCoins_Max, BeforeRewardMatchMoves_Account, BeforeRewardMatchMoves_Max,
                     AfterRewardMatchMoves_Account, AfterRewardMatchMoves_Max)
};

/// A designers' list of advert places, which the game does not read.
struct TableGlobal_Ads : TableBase {
    int ad_type = 0;
    int ad_unlock_level = 0;
    bool ad_switch = false;
    int ad_place = 0;
    int ad_cd_second = 0;
    int ad_limit_per_day = 0;
    std::string reward_item;
    std::string reward_amount;
    std::string desc;
    std::string log;

    LORIMEL_DESCRIBE(TableGlobal_Ads, TableBase, ad_type, ad_unlock_level, ad_switch, ad_place, ad_cd_second,
                     ad_limit_per_day, reward_item, reward_amount, desc, log)
};

} // namespace lorimel
