/*
 * Runs the opening of a level as two routines, BuildBoard and then BeginAttempt. The first
 * preloads effects, shows the goal panel and creates the field behind it; the second charges for
 * the attempt, queues boosters and extra moves, and starts the refill. They share the exit lock,
 * which the first sets and the second releases, so the player cannot be left with only the first
 * having run.
 */
#include "match/session/rule/LevelOpening.h"

#include "ads/AubrellAdConfig.h"
#include "framework/events/EventBusManager.h"
#include "framework/systems/BackEventManager.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/board/kit/KitUtils.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/board/scene/GameCamera.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/MatchWarmUp.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/session/LevelRule.h"
#include "match/session/LevelScreen.h"
#include "match/session/MatchRecord.h"
#include "match/session/RestartConfig.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {
namespace {

constexpr Seconds kBeforeGoalPanel{0.5};
constexpr Seconds kAfterGoalPanel{0.3};
constexpr Seconds kBeforeFirstTurn{0.3};

constexpr MatchCue kFrontBoosterPlaced = MatchCue::Named("LevelOpening.FrontBoosterPlaced");

constexpr char kPreloadRoot[] = "UI/Match3Submodule/Export/";
// Paths relative to kPreloadRoot, which already ends in a slash.
constexpr std::array kPreloaded{
    "Effect/MatchEffect/PropsSynthesis-FX",
    "Effect/FeatureEffect/RocketLaunch-FX-1x1",
    "Effect/FeatureEffect/RocketLaunch-FX-3x3",
    "Effect/FeatureEffect/RocketLaunch-FX_Horizontal",
    "Effect/FeatureEffect/RocketLaunch-FX_Vertical",
    "Effect/FeatureEffect/LightningExplosionEffect",
    "Effect/FeatureEffect/LightningExplosionEffect-Double",
    "Effect/FeatureEffect/GrayChipExplosionEffect-Double",
    "Match/LevelPrefabs/CollectionEffect/CollectionEffect",
    "Effect/BoosterEffect/HammerAttack-FX",
    "Match/LevelPrefabs/Booster/Cannon",
    "Match/LevelPrefabs/Bonus/BombBonus",
    "Match/LevelPrefabs/Goal/ColorCollectionGoal",
    "Match/LevelPrefabs/TargetCounter/TargetCounterColor",
    "Match/LevelPrefabs/Mixes/VerticalExplosionMix",
};

} // namespace

Routine LevelOpening::BuildBoard()
{
    PreloadAsset();
    GameCamera::main->ResetRank();
    GameCamera::main->ShowField();
    LevelRule::Log("LevelRule Start,level:{}", SessionInfo::current->Level());
    LevelRule::Log("CreateField");
    // Stays set when this routine ends; BeginAttempt clears it once the energy is consumed and the
    // match record has begun.
    BackEventManager::Instance().ForbidenExit = true;
    co_yield kBeforeGoalPanel;

    LevelScreen::ShowGoalPanel();
    co_yield FieldAssistant::main->CreateField();
    EventBusManager::Fire(EventManagerType::LevelCreated);
    // The field is complete by now, so a panel that was closed earlier causes no further wait.
    co_yield While{LevelScreen::IsGoalPanelOpen};
    LevelRule::Log("Close Target panel");
    co_yield kAfterGoalPanel;
    OneTimePassMgr::Instance().ShowLevelBanner();
    PlayMusic(Sound::MatchMusic);
    LevelRule::Log("Finish CreateField");
}

Routine LevelOpening::BeginAttempt()
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    // Comes before LifeSpent is written, so that whatever it sets cannot overwrite that value.
    RestartConfig::InitData();
    RestartConfig::LifeSpent = !MLifeManager::Instance().InfiniteLife();
    MUserInfoManager::Instance().ConsumeEnergy(1, AubrellPos::EnterLevelCostEnergy);
    // Keeps the level of the streak before the end of this routine sets it to 0. LevelOutcome puts
    // it back on a win: a streak of 3 is noted as 3, drops to 0 during play, and returns to 3
    // before the win is added.
    WinStreekMgr::SetLastStreakLevel(streak.CurrentWinStreekLevel());
    LevelHelper::Instance().lastMoveCount = SessionInfo::current->GetMovesCount();
    MatchRecord::Begin();

    BackEventManager::Instance().ForbidenExit = false;
    EventBusManager::Fire(EventManagerType::PopShowTargetViewClose);
    co_yield kBeforeFirstTurn;

    // Runs while the streak still has its level.
    streak.GenerateWinStreekBoosters();
    handlerAdLogic(LevelHelper::Instance().watchVideoRewardStep);
    LevelRule::Log("Start Generate Front Boosters");
    GenerateBoosters();
    LevelRule::Log("Finish Generate Front Boosters");
    LevelRule::Log("Start Generator Corutinue");
    // Follows the queueing steps, so boosters and extra moves are in line before the refill
    // starts.
    SessionAssistant::main->StartGenerator();
    // Only a win gives it back, so that leaving the level in any other way ends the streak.
    streak.SetStreakLevel(0);
}

void LevelOpening::PreloadAsset()
{
    // The results are not held here, so the gain rests on the ResourcesManager keeping what it has
    // loaded.
    for (const char* name : kPreloaded)
        ResourcesManager::Instance().LoadResource<SceneObject>(std::string{kPreloadRoot} + name);
    MatchWarmUp::PrepareChips();
    MatchWarmUp::PrepareSounds();
}

void LevelOpening::GenerateBoosters()
{
    // Taking the choice leaves an empty one behind, so a later attempt does not pay for the same
    // boosters again.
    const auto chosen = std::exchange(LevelHelper::Instance().FrontBoosters, {});
    if (chosen.empty())
        return;

    RestartConfig::RecordFrontBoosters.clear();
    // This list fixes the order in the queue, whatever the order of choosing: Disco and Rocket are
    // queued as Rocket, then Disco.
    for (const GoodId goods : {GoodId::Rocket, GoodId::Bomb, GoodId::Disco}) {
        const int id = static_cast<int>(goods);
        const Handle<IBooster> booster = GetValue(TemplateAssistant::main->gameBoosters, id);
        // A chosen booster without a template is skipped before the payment, so it costs nothing.
        if (!chosen.contains(id) || !booster)
            continue;
        booster->boosterSoundName = std::to_string(static_cast<int>(kFrontBoosterPlaced.SoundId()));
        SessionInfo::current->mBooster.push_back(booster);
        MUserInfoManager::Instance().ConsumeGoods(goods, 1, AubrellPos::BeforeEnterLevelUseItem);
        RestartConfig::RecordFrontBoosters[goods] = chosen.at(id);
    }
}

void LevelOpening::handlerAdLogic(bool isWatchVideo)
{
    // The number of moves comes from the ad reward settings; without a watched video nothing is
    // queued.
    if (isWatchVideo)
        AddMoveBooster::Queue(AubrellAdConfig::Instance().m_RewardConfig.rewardmatchmoves_account);
}

} // namespace lorimel
