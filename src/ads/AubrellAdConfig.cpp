/*
 * Fills the two groups of advert limits from the game's tables or from the server, driven by lists
 * that pair each field with its table column and its server key. GameStartLoad copies the table
 * rows, while the Update methods replace a whole group, mark it as the server's and save the entry
 * locally. From then on setTableConfig leaves that group alone. Each group has its own mark, so
 * the server can overrule one while the other still follows its table.
 */
#include "ads/AubrellAdConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "gamedata/constants/AubrellCommonConst.h"
#include "gamedata/tables/AdvertTables.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/Utils.h"

namespace lorimel {
namespace {

/// One limit under its three names.
template <class Limits, class Row>
struct Limit {
    // The member pointers name a field and a column without an object, so one loop can copy any
    // limit and a wrong type or misspelt name fails to compile.
    int Limits::* field;
    int Row::* column;
    // Looked up at run time, so a misspelling here shows only as an exception when a server entry
    // is read.
    const char* serverKey;
};

using Between = InterstitialAdConfig;
using Video = RewardAdConfig;

// A row added here is read from the table and also becomes a required server key: an entry without
// it is then rejected whole.
constexpr Limit<Between, TableInterstitial> kInterstitialLimits[] = {
    {&Between::background_time_length, &TableInterstitial::BackgroundTimeLength, "background_time_length"},
    {&Between::cd, &TableInterstitial::CD, "CD"},
    {&Between::unlock_level, &TableInterstitial::UnlockLevel, "unlock_level"},
    {&Between::limit_per_day, &TableInterstitial::Max, "limit_per_day"},
    {&Between::hometomatchcd, &TableInterstitial::HomeToMatchCD, "home_to_match_CD"},
    {&Between::homecompletecd, &TableInterstitial::HomeCompleteCD, "home_complete_CD"},
    {&Between::hometochapercd, &TableInterstitial::HomeToChaperCD, "home_to_chaper_CD"},
    {&Between::chaptertohomecd, &TableInterstitial::ChapterToHomeCD, "chapter_to_home_CD"},
    {&Between::matchtohomecd, &TableInterstitial::MatchToHomeCD, "match_to_home_CD"},
};

// The three names can differ widely. What the table calls VedioRecoverEnergyCount arrives from the
// server as one_video_add_energy_count, and the Before and After columns feed the rewardmatchmoves
// and failrewardmatchmoves fields. Keep the spellings exactly as they are.
constexpr Limit<Video, TableRewardVideo> kRewardLimits[] = {
    {&Video::limit_per_day, &TableRewardVideo::EnergyRecoverMaxEachDay, "limit_per_day"},
    {&Video::show_ad_min_energy, &TableRewardVideo::showAdLessEenergy, "show_ad_min_energy"},
    {&Video::video_recover_energy_count, &TableRewardVideo::VedioRecoverEnergyCount, "one_video_add_energy_count"},
    {&Video::shoprewardcoins_account, &TableRewardVideo::ShopRewardCoins_Account, "shop_reward_coins_account"},
    {&Video::shoprewardcoins_max, &TableRewardVideo::ShopRewardCoins_Max, "shop_reward_coins_max"},
    {&Video::unlock_level, &TableRewardVideo::UnlockLevel, "unlock_level"},
    {&Video::successrewardcoins_account, &TableRewardVideo::SuccessRewardCoins_Account, "success_reward_coins_account"},
    {&Video::successrewardcoins_max, &TableRewardVideo::SuccessRewardCoins_Max, "success_reward_coins_max"},
    {&Video::rewardmatchmoves_account, &TableRewardVideo::BeforeRewardMatchMoves_Account, "reward_match_moves_account"},
    {&Video::rewardmatchmoves_max, &TableRewardVideo::BeforeRewardMatchMoves_Max, "reward_match_moves_max"},
    {&Video::failrewardmatchmoves_account, &TableRewardVideo::AfterRewardMatchMoves_Account,
     "reward_match_fail_moves_account"},
    {&Video::failrewardmatchmoves_max, &TableRewardVideo::AfterRewardMatchMoves_Max, "reward_match_fail_moves_max"},
};

// The compiler deduces Row from the list passed in, and that type selects the table to search. The
// limits are written in place, so when the row is absent they keep their earlier values.
template <class Limits, class Row, std::size_t kCount>
void ReadFromTable(Limits& limits, const Limit<Limits, Row> (&names)[kCount], int rowId)
{
    if (const auto row = TableManager::Instance().GetTableByID<Row>(rowId)) {
        for (const auto& limit : names)
            limits.*limit.field = (*row).*limit.column;
    }
}

// Builds a fresh set of limits instead of changing the current one, so an exception halfway leaves
// the caller's limits as they were. The lists cover every field of their structs, so no default
// survives a complete read.
template <class Limits, class Row, std::size_t kCount>
Limits ReadFromServer(const Json& entry, const Limit<Limits, Row> (&names)[kCount])
{
    Limits limits;
    for (const auto& limit : names) {
        const Json& value = entry.at(limit.serverKey);
        // A limit may come as a number or as text: 300 and "300" both give 300. Text that does not
        // parse makes value() throw.
        limits.*limit.field = value.is_string() ? ParseNumber<int>(value.get<std::string>()).value() : value.get<int>();
    }
    return limits;
}

} // namespace

Routine AubrellAdConfig::GameStartLoad(float, float)
{
    setTableConfig();
    // Makes this function a coroutine, although it waits for nothing and ignores both of its
    // arguments.
    co_return;
}

void AubrellAdConfig::setTableConfig()
{
    // The tables may be loaded after the server has answered, and without this test they would
    // overwrite its newer limits.
    if (!interstitialFromServer_)
        ReadFromTable(m_InterstitialConfig, kInterstitialLimits, DefaultInterstitialKey);
    if (!rewardFromServer_)
        ReadFromTable(m_RewardConfig, kRewardLimits, DefaultRewardKey);
}

void AubrellAdConfig::UpdateInterstitialConfig(const Json& entry)
{
    // Must come first, since it may throw. The mark is then not set and nothing is saved, so a bad
    // entry leaves both the limits and their source unchanged.
    m_InterstitialConfig = ReadFromServer(entry, kInterstitialLimits);
    interstitialFromServer_ = true;
    // Saves the entry as it was received, not the parsed limits.
    Utils::SaveToLocal(AubrellCommonConst::AD_INTERSTITIAL_KEY, ToText(entry));
    DebugInterstial();
}

void AubrellAdConfig::UpdateRewardConfig(const Json& entry)
{
    // Reading comes before marking and saving for the same reason as with the interstitials.
    m_RewardConfig = ReadFromServer(entry, kRewardLimits);
    rewardFromServer_ = true;
    Utils::SaveToLocal(AubrellCommonConst::AD_REWARD_VIDEO_KEY, ToText(entry));
    DebugReward();
}

void AubrellAdConfig::DebugInterstial() const
{
    const InterstitialAdConfig& limits = m_InterstitialConfig;
    // Of the cool-downs only cd is printed, as it is the one the rules use.
    DebugUtil::Log("Interstitials from level {}: {} a day, {} s apart, after {} s in the background",
                   limits.unlock_level, limits.limit_per_day, limits.cd, limits.background_time_length);
}

void AubrellAdConfig::DebugReward() const
{
    DebugUtil::Log("Rewarded videos from level {}: {} a day", m_RewardConfig.unlock_level,
                   m_RewardConfig.limit_per_day);
}

} // namespace lorimel
