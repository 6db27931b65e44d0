/*
 * Draws the treasure map from the run's stored position, opens the chest that position has
 * reached, and starts the next match. Show leads to RefreshInterface, which may start the
 * GetRewards routine; that opens the reward window, whose callback comes back to OpenBoxResult.
 * There the map either moves on to the next chest or ends the run. isOpeningChest_ is up from the
 * start of the routine until that callback, and keeps Show from starting it twice.
 */
#include "liveops/treasure/GameOpenChestPanelController.h"

#include "engine/animation/clip/Animator.h"
#include "engine/ui/widgets/Button.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/AubrellUIBase.h"
#include "gamedata/family/Sound.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/StoreManager.h"
#include "liveops/treasure/GameChestRewardPanelController.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "liveops/treasure/TimeCountDownController.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelsManager.h"
#include "match/session/RestartConfig.h"
#include "sdk/core/storage/records/StorageTreasureData.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr int kLastChest = TreasureInfo::kChestCount;
constexpr char kPlayButton[] = "btn_Play/GreenImage";
constexpr float kLidDelaySeconds = 0.3f;
// Counted from the start of the routine, so the lid's delay is part of it: the second wait is 2 -
// 0.3 = 1.7 seconds.
constexpr float kOpeningSeconds = 2;
constexpr int kFirstAttempt = 0;

struct Chest {
    int levelsNeeded;
    int rewardGroup;
};

// Chests count from 1 and the array from 0; at() throws for a number outside 1 to 3. All three
// come from row 1 of the table.
Chest ChestRow(int chest)
{
    const TableLevelGroup& row = *CachedTable<TableLevelGroup>::Find(1);
    const std::array chests{Chest{row.key_require_1, row.reward_group_1}, Chest{row.key_require_2, row.reward_group_2},
                            Chest{row.key_require_3, row.reward_group_3}};
    return chests.at(chest - 1);
}

std::string ChestPath(int chest)
{
    return fmt::format("BaseBoard/Chest0{}", chest);
}

} // namespace

const BoundChildren GameOpenChestPanelController::kBoundChildren{"GameOpenChestPanel", {kPlayButton}};

void GameOpenChestPanelController::Initialize()
{
    for (int chest = 1; chest <= kLastChest; ++chest) {
        for (const char* sign : {"/Amount/ScissorsAmount", "/AmountNow/ScissorsAmount"})
            SetText(ChestPath(chest) + sign, std::to_string(ChestRow(chest).levelsNeeded));
    }
    OnClick(kPlayButton, &GameOpenChestPanelController::PlayGameClick);
    OnClick("BaseBoard/CloseButton", &PopWindow::CloseButtonClick);
    EventBusManager::Subscribe(EventManagerType::ShowTreasureTimer, this,
                               &GameOpenChestPanelController::ShowTreasureTimer);
}

void GameOpenChestPanelController::Show(const IntentData& objs)
{
    if (isOpeningChest_)
        return;
    LevelHelper::Instance().Reset();
    RestartConfig::Reset();

    // A look at the countdown is no look at tomorrow's run.
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    if (treasure.IsOpenTreasureTask())
        treasure.m_TreasureInfo.GetTreasureStorageMgr().isShowRedPoint = 1;

    RefreshInterface();
    // Without an argument the panel opens as a countdown. This follows RefreshInterface, whose
    // ShowAwards would otherwise put a marker back on the map.
    if (!objs.GetOr<bool>(0))
        showCountDownTimer();
}

bool GameOpenChestPanelController::OnBack()
{
    CloseButtonClick();
    return true;
}

void GameOpenChestPanelController::OnPause(bool paused)
{
    // ForgetPastStart is true when no run was started today, so coming back on a later day closes
    // the panel, even over a run still open.
    if (!paused && GameTreasureMgr::Instance().ForgetPastStart())
        ShowTreasureTimer(false);
}

void GameOpenChestPanelController::RefreshInterface()
{
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    constexpr int kLength = GameTreasureMgr::TotalLevelCount();
    // The position counts from 0 and the sign from 1: 0 reads "1/15", while 14 and 15 both read
    // "15/15". At 15 no level is left to load.
    const int index = std::min(treasure.GetTreasureLevel(), kLength);
    SetText("BaseBoard/ScissorsBg/ScissorsAmount", fmt::format("{}/{}", std::min(index + 1, kLength), kLength));
    if (index < kLength)
        LevelsManager::Instance().loadLevel(treasure.GetLevel(index));

    for (int chest = 1; chest <= kLastChest; ++chest) {
        // The last chest stands at the end of the run, whatever its sign says.
        const int needed = chest == kLastChest ? kLength : ChestRow(chest).levelsNeeded;
        // Stops at the first chest not yet dealt with. If a chest needs 5 levels, position 4 only
        // marks it; position 5 opens it or, once it is collected, goes on to the next.
        if (index < needed || (index == needed && !treasure.m_TreasureInfo.IsCollected(chest))) {
            ShowAwards(chest);
            if (index == needed)
                StartRoutine(GetRewards(chest));
            return;
        }
        PlayAnimation("opened", ChestPath(chest));
    }
    // Reached at the end of the run with the last chest already collected, as when the player left
    // before confirming the reward. The run still has to be finished.
    OpenBoxResult(kLastChest);
}

void GameOpenChestPanelController::ShowAwards(int next) const
{
    for (int chest = 1; chest <= kLastChest; ++chest) {
        SetVisible(ChestPath(chest) + "/AmountNow", chest == next);
        SetVisible(ChestPath(chest) + "/Amount", chest > next);
    }
}

void GameOpenChestPanelController::SetPlayable(bool playable) const
{
    Child<Button>(kPlayButton)->SetInteractable(playable);
}

void GameOpenChestPanelController::showCountDownTimer() const
{
    SetPlayable(false);
    // One past the last chest matches none, so this hides every marker and badge.
    ShowAwards(kLastChest + 1);
    SetVisible("BaseBoard/Hint", false);
    SetVisible("BaseBoard/ScissorsBg", false);
    SetVisible("ChestTime", true);
    Child("ChestTime/TimeText")->GetOrAddComponent<TimeCountDownController>()->checkCountDown();
}

void GameOpenChestPanelController::ShowTreasureTimer(bool isCounting)
{
    if (!isCounting)
        CloseButtonClick();
}

Routine GameOpenChestPanelController::GetRewards(int chest)
{
    // This ends with the panel, so a chest that is left while it opens is still there, once, the next time.
    isOpeningChest_ = true;
    SetPlayable(false);
    co_yield Seconds{kLidDelaySeconds};
    PlaySound("box_fly");
    Child<Animator>(ChestPath(chest))->SetInteger("State", 1);
    co_yield Seconds{kOpeningSeconds - kLidDelaySeconds};

    // Saved before the reward window opens, because that window pays as it shows: the chest is
    // then not opened a second time in this run.
    GameTreasureMgr::Instance().m_TreasureInfo.SetCollected(chest, true);
    const ChestRewardObj reward{.type = chest,
                                .randomGoodGroupId = ChestRow(chest).rewardGroup,
                                .action = WhileAlive(this, [this](int type) { OpenBoxResult(type); })};
    UIManager::Instance().OpenWindow<GameChestRewardPanelController>({reward});
}

void GameOpenChestPanelController::OpenBoxResult(int type)
{
    isOpeningChest_ = false;
    if (type != kLastChest) {
        ShowAwards(type + 1);
        SetPlayable(true);
        return;
    }
    // Both the callback and RefreshInterface can lead here, but the run must be finished and
    // counted once.
    if (std::exchange(isFinishTask_, true))
        return;

    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    // Comes first, as isCountDownShow is false while a run is open. A run started yesterday and
    // finished today leaves no countdown.
    treasure.finishTreasureTask();
    if (treasure.isCountDownShow())
        EventBusManager::Fire(EventManagerType::ShowTreasureTimer, true);
    else if (MUserInfoManager::Instance().GetLevel() < StoreManager::Instance().LastGameConfig()->levelMax)
        EventBusManager::Fire(EventManagerType::ShowTreasureTimer, false);
    CloseButtonClick();
}

void GameOpenChestPanelController::PlayGameClick()
{
    CloseButtonClick();
    const MUserInfoManager& player = MUserInfoManager::Instance();
    if (player.GetEnergys() < 1 && !MLifeManager::Instance().InfiniteLife()) {
        AubrellCommon::Instance().m_UI->ShowAddStrengthUI([](int) {});
        return;
    }

    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    // Set before the start panel opens, so that LevelInPlay already answers with the run's level.
    treasure.SetTreasureMode(true);
    const auto level = StoreManager::Instance().GetLevelInfo(player.GetLevel());
    const PopName panel = level && level->IsHard() ? PopName::GameStartPanelDifficult : PopName::GameStartPanel;
    PopWindowBuilder::Instance().Pop(panel, {kFirstAttempt});
    // Counts from 1: position 0 reports 1, and 14 reports 15.
    treasure.Report(OpsEventAction::Play,
                    std::to_string(treasure.GetTreasureLevel() % GameTreasureMgr::TotalLevelCount() + 1));
}

} // namespace lorimel
