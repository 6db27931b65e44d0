/*
 * Changes the player's goods, lives, levels, rooms, tasks and event progress on behalf of the
 * command menu. Goods and currencies go through the player's manager, mostly as amounts to add, so
 * a command that sets a total first works out the difference from what is held. Other commands
 * write straight into the saved records. Where progress may go backwards, the local save is chosen
 * before the change. Commands that need a certain screen or scene do nothing without it.
 */
#include "debug/menu/MenuCommands.h"
#include "debug/panel/DebugCmdExecute.h"
#include "engine/preferences/Preferences.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/shell/GameBase.h"
#include "framework/states/StateLoginMain.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLife.h"
#include "gamedata/lives/SystemClock.h"
#include "gamedata/tables/StoreManager.h"
#include "home/progress/LevelManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/session/rule/LevelOutcome.h"
#include "match/session/tap/MatchClickRule.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"

namespace lorimel::MenuCommands {
namespace {

constexpr AubrellPos kGainPos = AubrellPos::BuyItemAddItem;
constexpr int kPurchasedCoins = 500;
constexpr int kLivesOnReset = 5;

MUserInfoManager& Player()
{
    return MUserInfoManager::Instance();
}

} // namespace

void SetCoins(int coins)
{
    // The manager adds, so the target is passed as a difference: with 300 coins held, a target of
    // 120 gives -180. A negative target counts as 0.
    Player().AddCoin(std::max(coins, 0) - Player().GetCoins(), kGainPos);
}

void SetStars(int stars)
{
    // Gains and losses take separate calls. With 10 stars held, a target of 4 consumes 6 and a
    // target of 15 adds 5; an equal target consumes 0.
    const int difference = std::max(stars, 0) - Player().GetStars();
    if (difference > 0)
        Player().AddCash(difference, kGainPos);
    else
        Player().ConsumeCash(-difference, AubrellPos::UseItemInLevel);
}

void AddLives(int lives)
{
    Player().AddEnergy(lives, kGainPos);
}

void AddInfiniteLives(int seconds)
{
    MLife::AddInfiniteLife(seconds, {AubrellPos::PurchaseCoinInLobby, {std::string{"productID"}}});
}

void ResetLives()
{
    // The countdown starts from the present time, and infinite life loses both its length and its
    // start, before the lives are added.
    MLife::SetCountDownTime(static_cast<int>(SystemClock::Now()));
    MLife::SetInfiniteLifeTimeSpan(0);
    MLife::SetInfiniteLifeStartTime(0);
    AddLives(kLivesOnReset);
}

void AddGoods(int goodsId, int count)
{
    Player().AddGoods(GoodId{goodsId}, count, kGainPos);
}

void PretendPurchase()
{
    Player().AddGoods(GoodId::Coin, kPurchasedCoins, kGainPos);
}

void GrantOneOfEverything()
{
    RewardList rewards;
    // Every row of the global item table gives one unit, so the popup grows with the table.
    for (const TableGlobal_Item& item : StoreManager::Instance().Global_Items())
        rewards.push_back(AddGoodData::Of(GoodId{item.id}, 1));
    PopWindowBuilder::Instance().ShowRewards(std::move(rewards),
                                             [](int) { DebugUtil::Log("reward animation complete"); });
}

void WipeSave()
{
    DebugCmdExecute::ResetGoodsAndLevel();
    DebugCmdExecute::RemoveTinyGameStorage();
    StorageManager::Instance().ClearAll();
}

void MakeUpgradeRewardDue()
{
    GameBase::mStorageDeco().commonData.haveUpgradeRewardMail = true;
}

void JumpToLevel(int level)
{
    if (level <= 0)
        return;
    // A tester who goes back chooses less progress than the server's copy may hold.
    if (level < Player().GetLevel())
        StorageManager::Instance().ChooseThisSave();
    Player().SetLevel(level);
}

// The menu counts from 1 and the treasure manager is given one less: 1 becomes 0, and 8 becomes 7.
void JumpToTreasureLevel(int level)
{
    if (level > 0)
        GameTreasureMgr::Instance().SetTreasureLevel(level - 1);
}

void WinLevel()
{
    // The click rule's presence in the scene tells that a level is being played; elsewhere there
    // is nothing to win.
    if (Scene::FindComponent<MatchClickRule>())
        LevelOutcome::GameSuccess();
}

void OpenNextRoom()
{
    // The next room is opened through the decoration window, so without that window the command
    // has no effect.
    if (const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        home->openNextRoom([](bool) {});
}

void ResetRoom(int roomId)
{
    // The save is never pointed at a room that does not exist.
    if (!LevelManager::HasRoom(roomId)) {
        DebugUtil::LogWarning("There is no room {}", roomId);
        return;
    }
    LevelManager::Instance().GetRoomLevel(roomId).Reset();
    Main::Game().ChangeState(StateLoginMain::Instance());

    // The reference reaches into the stored home data, so these edits change the save itself. The
    // room is removed by its id, while the nodes are cleared without regard to the room.
    StorageHome& home = StorageManager::Instance().GetStorage<StorageMain>()->homeData;
    home.currentRoom = roomId;
    home.rooms.Remove(roomId);
    home.nodes.Clear();
}

void ResetTask(int taskId)
{
    // Zero begins the days afresh.
    GameTaskSubSystem& tasks = GameTaskSubSystem::Instance();
    // Zero skips the lookup. An unknown id returns before the local save is chosen, so a typing
    // error changes nothing.
    if (taskId != 0 && !tasks.GetTaskById(taskId)) {
        DebugUtil::LogWarning("There is no task {}", taskId);
        return;
    }
    // A tester who goes back chooses less progress than the server's copy may hold.
    StorageManager::Instance().ChooseThisSave();
    tasks.resetTask(taskId);
}

void ExpireActivityList()
{
    Preferences::SetString("ACTIVITY_EXPIRE_TIME", "");
}

void SetPassMedals(int medals)
{
    // Medals are set by difference as well: with 40 held, a target of 25 adds -15, and a negative
    // target counts as 0.
    Player().AddGoods(GoodId::event_blueprint, std::max(medals, 0) - Player().GetGoodsCount(GoodId::event_blueprint),
                      kGainPos);
}

void RestartPass()
{
    // The medal count is set outright here, so no difference is needed. Clearing the exchanged
    // groups and raising the play count complete the restart.
    Player().SetGoodsCount(GoodId::event_blueprint, 0);
    StorageOneTimePassData& pass = GameBase::mStorageDeco().oneTimePassData;
    pass.exchangeRewardsGroup.Clear();
    pass.activityPlayCount += 1;
}

void SetPiggyBankCoins(int coins)
{
    GameBase::mStorageDeco().piggyBankData.totalRewardCount = coins;
}

} // namespace lorimel::MenuCommands
