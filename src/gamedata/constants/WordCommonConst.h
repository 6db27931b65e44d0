/// Keys and template names that the games of the product family have in common.
#pragma once

namespace lorimel {

namespace WordCommonConst {
inline constexpr char PreUnlockGoodsType[] = "PreUnlockGoodsType"; ///< Holds the goods unlocked in advance.

// Reserved: this game reads none of the rest.
inline constexpr char Global_CoinWordRatio[] = "bonus_word_reward";
inline constexpr char Global_FBPop[] = "fb_pop";
inline constexpr char Global_RateUsPop[] = "rateus_pop";
inline constexpr char Global_LikeUsPop[] = "likeus_pop";
inline constexpr char Global_Shuffle[] = "shuffle";
inline constexpr char Global_RandomHint[] = "randomhint";
inline constexpr char Global_SpecificHint[] = "specific_hint";
inline constexpr char Global_SuperHint[] = "super_hint";
inline constexpr char Global_HideWord[] = "hide_word";
inline constexpr char Global_InterstitialLimit[] = "interstitial_limit";
inline constexpr char Global_BoostRVCountDownTimer[] = "count_down_timer";
inline constexpr char Global_BoostRVFailTime[] = "fail_time";
inline constexpr char Global_SpinUnlcokLevel[] = "spin_unlock_level";
inline constexpr int MaxRewardCount = 3;
inline constexpr char WhiteLetterPrefix[] = "letter_";
inline constexpr char BlackLetterPrefix[] = "letter_black_";
inline constexpr char DefaultBGEffect[] = "BGeffect_01";
inline constexpr char WordBg_Path_Prifix[] = "UI/Word/WordBg";
inline constexpr char DoubleRVLastShowTime[] = "DoubleRVLastShowTime";
inline constexpr char FreeCoinRVLastShowTime[] = "FreeCoinRVLastShowTime";
inline constexpr char BoostRVLastShowTime[] = "BoostRVLastShowTime";
} // namespace WordCommonConst

/// Reserved names of templates.
namespace WordTemplateNameConst {
inline constexpr char C_BulbFly[] = "Bulb_Fly";
inline constexpr char C_BulbHit[] = "Bulb_Hit";
inline constexpr char C_CoinFly[] = "Coin_Fly";
inline constexpr char C_GuideLetter[] = "GuideLetter";
inline constexpr char C_DiamondFly[] = "Money_Fly";
inline constexpr char C_BoostFly[] = "Boost_Fly";
} // namespace WordTemplateNameConst

} // namespace lorimel
