/*
 * Answers the bars' and panels' questions about the level in hand and carries out their orders to
 * start, replay or give up. Nothing is stored here: the number comes from the player's record or
 * the treasure run, and the state of play from the current session. Starting goes through
 * `LevelsManager`, which finds the design.
 */
#include "match/flow/LevelInPlay.h"

#include "ads/AubrellAdBase.h"
#include "ads/AubrellAdConfig.h"
#include "analytics/BIMatchLevel.h"
#include "framework/shell/GameBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/flow/LevelsManager.h"
#include "match/flow/MatchWarmUp.h"
#include "match/session/LevelRule.h"
#include "match/session/MatchRecord.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

// Without a session, or before it has a rule, the answer is `NA`, so callers may ask at any time.
PlayingMode Mode()
{
    const auto session = SessionInfo::current;
    return session && session->rule ? session->rule->GetMode() : PlayingMode::NA;
}

} // namespace

std::string LevelInPlay::Caption()
{
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    return treasure.IsTreasureMode() ? treasure.TreasureLevelStr()
                                     : std::to_string(MUserInfoManager::Instance().GetLevel());
}

int LevelInPlay::CoinsPerStep()
{
    // On a treasure run the player's own level lies past the end of the table.
    const auto row = StoreManager::Instance().GetLevelInfo(MUserInfoManager::Instance().GetLevel());
    // A level without a row pays 1 per step.
    return row ? row->difficulty_Easy : 1;
}

bool LevelInPlay::IsPlayersTurn()
{
    // The mode is tested first: with no session it is `NA`, and the queue is not read.
    return Mode() == PlayingMode::Wait && SessionInfo::current->mBooster.empty();
}

bool LevelInPlay::MayBeQuit()
{
    const PlayingMode mode = Mode();
    // The goals are checked besides the mode, because they can be complete before the mode says
    // so.
    return mode != PlayingMode::NA && mode != PlayingMode::Bonus && mode != PlayingMode::YouWin &&
           mode != PlayingMode::YouLose && !SessionInfo::current->IsCompleteTarget();
}

bool LevelInPlay::HasMovesVideo()
{
    // The unlock level itself counts: with 8 configured, level 8 qualifies and level 7 does not.
    return AubrellCommon::Instance().m_Ads->ShouldShowRV(AubrellPos::VideoFromStartMatch) &&
           MUserInfoManager::Instance().GetLevel() >= AubrellAdConfig::Instance().m_RewardConfig.unlock_level;
}

void LevelInPlay::Start()
{
    PlaySound(Sound::Toggle);
    // `Replay` also comes through here, inside the match scene, and then needs no warm-up.
    if (!GameBase::InGame())
        MatchWarmUp::Start();
    LevelsManager::Instance().StartLevel(GameTreasureMgr::Instance().LevelInPlay());
}

void LevelInPlay::Replay()
{
    SessionAssistant::main->Quit();
    // First, or the goal banner of the new attempt would be closed along with the rest.
    UIManager::Instance().ClearAllWindows();
    Start();
}

void LevelInPlay::GiveUp()
{
    PlaySound(Sound::Back);
    // The record must be filled in before it is sent, and the session must still be there to give
    // the count.
    BIMatchLevel::Info.playerMove = SessionInfo::current->rule->UsedMoves;
    BIMatchLevel::Info.levelResult = "Quit";
    MatchRecord::SendMatchLevelBI();
    PopWindowBuilder::Instance().ShowGameRetryPanel();
}

} // namespace lorimel
