/*
 * Holds the console's cheats: small functions that change the saved records, the rooms, the tasks
 * and the windows, and the table that puts them on the page. Each entry carries either an action
 * to run or a number field of DebugOptions to edit. The two work together through the one shared
 * DebugOptions: the tester types a number first, and the button beside it reads that number when
 * pressed. Most actions hand their work to a subsystem or to DebugCmdExecute.
 */
#include "debug/console/DebugOptions.h"

#include "debug/console/LightSettings.h"
#include "debug/inspector/InGameMemInspector.h"
#include "debug/menu/DebugButtonController.h"
#include "debug/panel/DebugCmdExecute.h"
#include "debug/panel/UIDebugPanelController.h"
#include "engine/host/Application.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/shell/GameBase.h"
#include "framework/states/StateLoginMain.h"
#include "framework/util/Global.h"
#include "gamedata/tables/HomeTables.h"
#include "home/progress/LevelManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "liveops/cat/KittySubSystem.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {
namespace {

using Cmd = DebugCmdExecute;

constexpr float kWaitingSeconds = 60;

StorageMain& MainRecord()
{
    return *StorageManager::Instance().GetStorage<StorageMain>();
}

void ClearSpinData()
{
    MainRecord().spinData.Clear();
}

void DelGuide()
{
    GuideSubSystem::Instance().ResetStorage();
}

void ShowOrHideLog()
{
    // A toggle: pressing the button twice brings the log back to where it was.
    DebugUtil::LogEnable = !DebugUtil::LogEnable;
}

void ClosePostProcess()
{
    // The camera is switched off during a level.
    if (const Handle<SceneObject> camera = Scene::Find(GameBase::kMainCameraPath))
        camera->GetComponent<PostProcessLayer>()->SetEnabled(false);
}

void ClearCat()
{
    KittySubSystem::Instance().ResetAll();
}

/// The main record, then the decoration one.
void ClearRoomRecords()
{
    MainRecord().Clear();
    GameBase::mStorageDeco().Clear();
}

// Runs the separate resets first, then clears the storage as a whole. Quitting comes last, so the
// game does not play on over the emptied records.
void ResetAllStorage()
{
    ClearSpinData();
    ClearCat();
    Cmd::RemoveTinyGameStorage();
    Cmd::ResetGoodsAndLevel();
    ClearRoomRecords();
    StorageManager::Instance().ClearAll();
    Application::Quit();
}

void OldGM()
{
    DebugButtonController::Instance().OnClickRootButton();
}

// Clears the same two records as the full reset, and the goods and level, but neither empties the
// rest of the storage nor quits.
void ClearChapterRoomStorage()
{
    ClearRoomRecords();
    Cmd::ResetGoodsAndLevel();
}

/// Says so when the room table lacks the room.
bool IsRoom(int roomId)
{
    if (LevelManager::HasRoom(roomId))
        return true;
    DebugUtil::LogWarning("There is no room {}", roomId);
    return false;
}

void FinishRoom(int roomId)
{
    // An unknown id stops here with a warning, before any room is looked up or opened.
    if (!IsRoom(roomId))
        return;
    LevelManager& levels = LevelManager::Instance();
    RoomLevel& room = levels.GetRoomLevel(roomId);
    // The room is opened before its nodes are finished. Each node is then finished with the
    // default item, as if the player had picked that one everywhere.
    room.Open();
    for (const auto& node : room.GetAllNodeItems())
        levels.FinishRoomNode(roomId, node->id, RoomLevel::NodeDefaultItemIndex);
}

void FinishCurrentRoom()
{
    FinishRoom(LevelManager::Instance().CurrentInRoomId());
}

void ResetRoom(int roomId)
{
    // A room that does not exist has nothing to reset; the map is shown all the same.
    if (IsRoom(roomId))
        LevelManager::Instance().GetRoomLevel(roomId).Reset();
    Main::Game().ChangeState(StateLoginMain::Instance());
}

// Acts on the room the player is in now, while the button "重置房间" takes its room from the number
// typed on the page.
void ResetEnterRoom()
{
    ResetRoom(LevelManager::Instance().CurrentInRoomId());
}

// Goes through the chapters of the table and resets every room of each, then logs out once all are
// done.
void ResetAllChapter()
{
    const LevelManager& levels = LevelManager::Instance();
    for (const TableChapter& chapter : levels.GetAllChapterDatas()) {
        for (RoomLevel& room : levels.GetAllRoomLevels(chapter.id))
            room.Reset();
    }
    Cmd::Logout();
}

void ResetTaskByDay()
{
    StorageManager::Instance().ChooseThisSave();
    // The day is read when the button is pressed, so it must be typed before.
    GameTaskSubSystem::Instance().resetTaskByDay(DebugOptions::Current().Resetday);
}

void OpenStoryDialog()
{
    StorySubSystem::Instance().StartDialog(DebugOptions::Current().DialogId);
}

// Forgets only which dialogs are finished; the rest of the main record stays.
void ResetDialog()
{
    MainRecord().dialogData.finishedDialog.Clear();
}

// Buys with the number 2, whatever the name suggests; the purchase button under "Common" passes 1.
void PurchaseProduct0()
{
    Cmd::PurchaseProduct(2);
}

void ClearCoin()
{
    Cmd::SetUserCoin(0);
}

void ClearEnergy()
{
    Cmd::SetUserEnergy(0);
}

// Empties what the page calls diamonds, which by the note at the entries are the coins. ClearCoin
// likewise sets the stars to 0.
void ClearCash()
{
    Cmd::SetUserDiamond(0);
}

void OpenSettingWindow()
{
    UIManager::Instance().OpenWindow(UINameConst::UIGameSetting);
}

void OpenLikeUsWindow()
{
    UIInterface::Instance().ShowLikeUsUI(false);
}

void OpenRateUsWindow()
{
    UIInterface::Instance().ShowRateUsUI(false);
}

void OpenBindFBWindow()
{
    UIInterface::Instance().ShowBindFaceBook("debug");
}

// Shows the waiting screen with a time of 60 seconds, so that it can be looked at without anything
// to wait for.
void OpenLoadingWindow()
{
    Global::ShowUIWaiting(kWaitingSeconds);
}

} // namespace

// Made on first use and shared by the number fields and the actions. Nothing here saves it, so
// typed numbers last only as long as the run.
DebugOptions& DebugOptions::Current()
{
    static DebugOptions current;
    return current;
}

// The span points into a static array, so it stays valid for the whole run and callers may keep
// it. Entries of one category must stand side by side, because the console starts a new section
// wherever the category changes. The third part decides how an entry is drawn: a pointer to a
// member, such as AntiLevel, becomes a number field, and a function becomes a button. The entry
// after AntiLevel is such a button and applies the number typed there.
std::span<const DebugOptions::Entry> DebugOptions::Entries()
{
    // "Coin" stands for stars here, and "Diamond" for coins, as in DebugCmdExecute.
    static const Entry entries[] = {
        {"应用", "清空Spin数据", ClearSpinData},
        {"应用", "清空弹窗间隔记录", Cmd::ClearPopupInterval},
        {"应用", "清除存盘数据", Cmd::ClearStorage},
        {"应用", "重置新手引导", DelGuide},
        {"应用", "显隐ID", Cmd::ShowOrHideID},
        {"应用", "开关Log输出", ShowOrHideLog},
        {"应用", "rt抗锯齿（x）", &DebugOptions::AntiLevel},
        {"应用", "抗锯齿应用", [] { Cmd::SetRenderTextureAntiAliasing(Current().AntiLevel); }},
        {"应用", "关闭后处理", ClosePostProcess},

        {"IAP AD", "支付id", PurchaseProduct0},
        {"IAP AD", "支付init ", Cmd::initIap},

        {"Common", "清所有档并退出", ResetAllStorage},
        {"Common", "原始GM", OldGM},
        {"Common", "支付（cfg：1）", [] { Cmd::PurchaseProduct(1); }},
        {"Common", "打开控制相机面板", Cmd::ControlCamera},

        {"背包", "10万Coin", [] { Cmd::SetUserCoin(100'000); }},
        {"背包", "1万Diamond", [] { Cmd::SetUserDiamond(10'000); }},
        {"背包", "100体力", [] { Cmd::SetUserEnergy(100); }},
        {"背包", "清空Coin", ClearCoin},
        {"背包", "清空体力", ClearEnergy},
        {"背包", "清空钻石", ClearCash},

        {"Home", "清除所有章节存档", ClearChapterRoomStorage},
        {"Home", "清除猫存档", ClearCat},
        {"Home", "完成当前房间", FinishCurrentRoom},
        {"Home", "重置当前房间", ResetEnterRoom},
        {"Home", "重置所有章节", ResetAllChapter},
        {"Home", "要完成的房间", &DebugOptions::FinishRoomLevel},
        {"Home", "要重置房间", &DebugOptions::ResetRoomLevel},
        {"Home", "重置房间", [] { ResetRoom(Current().ResetRoomLevel); }},
        {"Home", "要重置任务（天）", &DebugOptions::Resetday},
        {"Home", "重置任务", ResetTaskByDay},

        {"剧情", "剧情id", &DebugOptions::DialogId},
        {"剧情", "开始剧情", OpenStoryDialog},
        {"剧情", "重置剧情存档", ResetDialog},

        {"Tiny Game", "删除Color存档", Cmd::RemoveTinyGameStorage},
        {"Tiny Game", "跳到多少关", &DebugOptions::GotoRoomLevel},

        {"界面", "设置界面", OpenSettingWindow},
        {"界面", "like us", OpenLikeUsWindow},
        {"界面", "rate us", OpenRateUsWindow},
        {"界面", "bind facebook", OpenBindFBWindow},
        {"界面", "loading", OpenLoadingWindow},

        {"Tools", "Inspector", [] { InGameMemInspector::SetOn(true); }},
        {"Tools", "Table panel", [] { UIManager::Instance().OpenWindow<UIDebugPanelController>(); }},
        {"Tools", "Light tuner", LightSettings::OpenOnTheSun},
    };
    return entries;
}

} // namespace lorimel
