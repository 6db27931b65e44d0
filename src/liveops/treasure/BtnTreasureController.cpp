/*
 * Keeps the home button in step with GameTreasureMgr and the stored record: the timer event and
 * the return from the background both run checkBtnShow, which works everything out anew, and a
 * click goes on to the manager's OpenChestPanel.
 */
#include "liveops/treasure/BtnTreasureController.h"

#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellBIBase.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "liveops/treasure/TimeCountDownController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageTreasureData.h"

namespace lorimel {

void BtnTreasureController::OnCreate()
{
    OnClick("Button", &BtnTreasureController::clickBtn);
    EventBusManager::Subscribe(EventManagerType::ShowTreasureTimer, this, &BtnTreasureController::ShowTreasureTimer);
}

void BtnTreasureController::checkBtnShow()
{
    const GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    StorageTreasureData& record = treasure.m_TreasureInfo.GetTreasureStorageMgr();
    const bool isOffered = treasure.HasWonLastLevel() || treasure.IsOpenTreasureTask();
    SetVisible("Button", isOffered);
    if (isOffered)
        treasure.Report(OpsEventAction::ShowIcon, "room", true);
    else if (!record.lastOpenTreasuretime.Empty())
        record.lastOpenTreasuretime = "";

    // The countdown sits on the text's own object and switches that object on or off itself; its
    // answer then chooses between image and caption.
    const bool isCounting = Child("Button/Txt")->GetOrAddComponent<TimeCountDownController>()->checkCountDown();
    SetVisible("Button/Image", isCounting);
    SetVisible("Button/Caption", !isCounting);
    // After a finished run the flag is 0 again, but the countdown keeps the dot away until the
    // next day.
    SetVisible("Button/RedPoint", treasure.HasWonLastLevel() && !isCounting && record.isShowRedPoint == 0);
}

void BtnTreasureController::clickBtn()
{
    if (!CommonUtil::allowClickItem)
        return;
    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    treasure.Report(OpsEventAction::PopMain, "room");
    // This only hides the dot for now; the flag that keeps it hidden is set when the chest panel
    // shows an open run.
    SetVisible("Button/RedPoint", false);
    treasure.OpenChestPanel();
}

void BtnTreasureController::ShowTreasureTimer()
{
    DebugUtil::Log("finish chanllenge,and show next open time");
    checkBtnShow();
}

void BtnTreasureController::OnPause(bool paused)
{
    if (paused)
        return;
    GameTreasureMgr::Instance().ForgetPastStart();
    checkBtnShow();
}

} // namespace lorimel
