#include "match/session/rule/LevelOutcome.h"

#include "analytics/BIMatchLevel.h"
#include "engine/preferences/Preferences.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/EActivityType.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/streak/WinStreekMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "liveops/treasure/RandomLevelHelper.h"
#include "match/board/Project.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/session/LevelRule.h"
#include "match/session/LevelScreen.h"
#include "match/session/MatchRecord.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

/// The level whose goals were met and which is not yet paid, the stage of the treasure run that it was (from 1; 0
/// outside a run), and the coins that it had earned by then.
constexpr std::string_view kUnsettledLevel = "UnsettledWinLevel";
constexpr std::string_view kUnsettledStage = "UnsettledWinStage";
constexpr std::string_view kUnsettledCoins = "UnsettledWinCoins";

void ForgetUnsettledWin()
{
    Preferences::DeleteKey(kUnsettledLevel);
    Preferences::DeleteKey(kUnsettledStage);
    Preferences::DeleteKey(kUnsettledCoins);
}

/// Whether the win noted is still the player's to be paid: the player's level, or the run's stage, is the one it names.
/// One already advanced past it, or another save's, was paid or is not this one.
bool IsUnsettledWinDue(int level, int stage)
{
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    if (stage > 0)
        return treasure.GetTreasureLevel() + 1 == stage && stage <= GameTreasureMgr::TotalLevelCount() &&
               treasure.GetLevel(stage - 1) == level;
    return level == MUserInfoManager::Instance().GetLevel() &&
           level <= StoreManager::Instance().LastGameConfig()->levelMax;
}

} // namespace

void LevelOutcome::GoalsMet()
{
    if (!LevelScreen::Exists())
        return;
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    const int levelCoins = StoreManager::Instance().LastGameConfig()->win_reward * LevelInPlay::CoinsPerStep();
    Preferences::SetInt(kUnsettledLevel, treasure.LevelInPlay());
    Preferences::SetInt(kUnsettledStage, treasure.IsTreasureMode() ? treasure.GetTreasureLevel() + 1 : 0);
    Preferences::SetInt(kUnsettledCoins, LevelHelper::Instance().LevelClearReward + levelCoins);
}

void LevelOutcome::SettleInterruptedWin()
{
    if (!Preferences::HasKey(kUnsettledLevel))
        return;
    const int stage = Preferences::GetInt(kUnsettledStage);
    // The note goes only after the payment, so that a run cut off in between pays it next time, and never twice.
    if (IsUnsettledWinDue(Preferences::GetInt(kUnsettledLevel), stage)) {
        GameTreasureMgr& treasure = GameTreasureMgr::Instance();
        const bool wasInRun = treasure.IsTreasureMode();
        treasure.SetTreasureMode(stage > 0);
        LevelHelper::Instance().LevelClearReward = Preferences::GetInt(kUnsettledCoins);
        const int wonLevel = AdvancePlayer();
        RewardList rewards = PayLevel(wonLevel);
        PayActivities(wonLevel, rewards);
        treasure.SetTreasureMode(wasInRun);
    }
    ForgetUnsettledWin();
}

void LevelOutcome::GameSuccess()
{
    MatchRecord::End("PASS");
    BIMatchLevel::Info.coin = LevelHelper::Instance().LevelClearReward;
    LevelScreen::ShowSkipTip(false);

    const int wonLevel = AdvancePlayer();
    Project::onLevelComplete.Raise();
    Project::onLevelEnd.Raise();
    Project::ClearDelegates();
    LevelRule::Log("Add Reward");

    RewardList rewards = PayLevel(wonLevel);
    PlaySound(Sound::LevelWon);
    MatchRecord::SendMatchLevelBI();
    LevelScreen::HideBars();
    PayActivities(wonLevel, rewards);
    ForgetUnsettledWin();

    LevelScreen::Pop(PopName::GameWinPanel, {rewards});
    SessionAssistant::main->Quit();
    LevelRule::Log("Win and Quit");
}

int LevelOutcome::AdvancePlayer()
{
    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    if (treasure.IsTreasureMode()) {
        // The run's level counts for the pass and the records, as it did for the attempt count.
        const int level = treasure.LevelInPlay();
        treasure.SetTreasureLevel(treasure.GetTreasureLevel() + 1);
        return level;
    }

    MUserInfoManager& player = MUserInfoManager::Instance();
    const int level = player.GetLevel();
    if (level > StoreManager::Instance().LastGameConfig()->levelMax)
        return 0;
    player.AddLevel(1);
    return level;
}

RewardList LevelOutcome::PayLevel(int wonLevel)
{
    const TableGame& game = *StoreManager::Instance().LastGameConfig();
    MUserInfoManager& player = MUserInfoManager::Instance();
    LevelHelper& attempt = LevelHelper::Instance();
    attempt.cash = game.win_reward_star;
    attempt.CacheUserBanknode = player.GetStars();
    attempt.CacheUserCoin = player.GetCoins();

    player.AddCoin(attempt.LevelClearReward, AubrellPos::CompleteLevelGotCoin);
    if (wonLevel < game.levelMax)
        BIMatchLevel::Info.levelDifficulty = RandomLevelHelper::Instance().getLevelDiffcult(wonLevel);
    if (!GameTreasureMgr::Instance().IsTreasureMode()) {
        BIMatchLevel::Info.cash = attempt.cash;
        player.AddCash(attempt.cash, AubrellPos::CompleteLevelGotCash);
    }
    player.AddEnergy(1, AubrellPos::CompleteLevelGotEnergy);

    return {{GoodId::Star, attempt.CacheUserBanknode, attempt.cash},
            {GoodId::Coin, attempt.CacheUserCoin, attempt.LevelClearReward}};
}

void LevelOutcome::PayActivities(int wonLevel, RewardList& rewards)
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    streak.SetStreakLevel(WinStreekMgr::LastStreakLevel());
    if (streak.isActiveStart())
        streak.SetWinStreekLevel(true);

    if (OneTimePassMgr& pass = OneTimePassMgr::Instance(); pass.isActiveStart()) {
        const int medals = pass.AddRewardCount(pass.EnterCount(wonLevel));
        rewards.push_back(AddGoodData::Of(GoodId::event_blueprint, medals));
        const AubrellPosData reason{
            AubrellPos::ItemChangeReason_PassLevel,
            {wonLevel, pass.OneTimePlayCount(), static_cast<int>(EActivityType::OPS_EVENT_TYPE_ONE_TIME_PASS)}};
        MUserInfoManager::Instance().AddGoods(GoodId::event_blueprint, medals, reason);
    }
    PiggyBankActivityMgr::Instance().AddCoin2Saved();
}

void LevelOutcome::WinStreakFailCallback()
{
    LevelRule::Log("UnUse move booster ");
    // The level has its result, which leaves nothing for the way home to count.
    WinStreekMgr::Instance().SetWinStreekLevel(false);
    WinStreekMgr::SetLastStreakLevel(0);
    MatchRecord::End("FAIL");
    BIMatchLevel::Info.playerMove = SessionInfo::current->rule->UsedMoves;
    MatchRecord::SendMatchLevelBI();
    LevelScreen::ShowRetryPanel();
}

} // namespace lorimel
