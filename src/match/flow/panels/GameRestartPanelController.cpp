/*
 * Restarts a deadlocked level once, whether the button or Back asks for it. The streak level is
 * put back, the event sent and the state reset before the costs are refunded; the replay follows
 * after a short wait.
 */
#include "match/flow/panels/GameRestartPanelController.h"

#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "match/session/MatchRecord.h"
#include "match/session/RestartConfig.h"

namespace lorimel {

namespace {

// Each record is swapped for an empty one as it is read, so it cannot be paid twice. The energy
// has no record and relies on the valid_ check in RestartButtonClick.
void Refund()
{
    constexpr AubrellPos kReason = AubrellPos::ItemChangeReasonDeadlockRestart;
    MUserInfoManager& user = MUserInfoManager::Instance();

    user.AddEnergy(1, kReason);
    if (const int coins = std::exchange(RestartConfig::ConsumeCoin, 0); coins > 0)
        user.AddCoin(coins, kReason);
    for (const auto& [booster, templateName] : std::exchange(RestartConfig::RecordFrontBoosters, {})) {
        user.AddGoods(booster, 1, kReason);
        // Written after LevelHelper's Reset, so that the replay finds the same boosters chosen.
        LevelHelper::Instance().FrontBoosters[static_cast<int>(booster)] = templateName;
    }
    for (const auto& [booster, count] : std::exchange(RestartConfig::RecordGameBoosters, {}))
        user.AddGoods(booster, count, kReason);
}

} // namespace

void GameRestartPanelController::Initialize()
{
    OnClick("RestartButton/GreenImage", &GameRestartPanelController::RestartButtonClick);
}

bool GameRestartPanelController::OnBack()
{
    RestartButtonClick();
    return true;
}

void GameRestartPanelController::RestartButtonClick()
{
    // The first call clears the flag; later ones end here.
    if (!std::exchange(valid_, false))
        return;

    WinStreekMgr::Instance().SetStreakLevel(RestartConfig::StreakLevel);
    MatchRecord::SendGameEventForDeadlock();
    LevelHelper::Instance().Reset();
    RestartConfig::SetRestart();
    Refund();
    StartRoutine(EnterMatch());
}

Routine GameRestartPanelController::EnterMatch()
{
    co_yield Seconds{0.5};
    LevelInPlay::Replay();
}

} // namespace lorimel
