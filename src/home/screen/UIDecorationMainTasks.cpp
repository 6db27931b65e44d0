/// How the home screen carries out a task, and leads a new player to the first ones.
#include "analytics/BIDecoration.h"
#include "analytics/BIGameEvent.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/DataUtils.h"
#include "home/map/RoomNotices.h"
#include "home/progress/LevelManager.h"
#include "home/resources/LevelResVisiter.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/screen/UIItemGroup.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/TaskType.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

// The pause between placing a default item and saving it.
constexpr float kPlacingSeconds = 0.5f;
constexpr float kDownloadNoticeSeconds = 0.5f;

/// From the room turning clean to the task being done, while the suds clear.
constexpr float kCleaningSeconds = 1;

void Complete(int taskId)
{
    GameTaskSubSystem::Instance().markFinishTask(taskId, true);
}

void LogGuideStep(bi::GameEventType step)
{
    BIGameEvent::LogEvent(step, true);
}

} // namespace

// Sorts a task by its type into those that are done at once, those that a routine finishes later,
// and those that wait for the player's choice. Only the first kind calls Complete here; marking a
// task too early would count it as done before the room has changed.
void UIDecorationMainController::TaskCallBack(const TableGlobal_Task& task)
{
    LevelManager& levels = LevelManager::Instance();
    const int roomId = levels.CurrentInRoomId();
    // Tasks about a node carry its id as their first value. Without one the id is invalid, which
    // suits just the types that do not use it.
    const int nodeId = task.Type_value.empty() ? DataUtils::kInvalidId : task.Type_value.front();
    const auto room = RoomManager::Instance().GetCurrentRoom();

    switch (TypeOfTask(task)) {
    case TaskType::unlock_node:
    case TaskType::fin_submission:
        // The strip has to know its task before it is shown. The task stays open here, since the
        // player has yet to choose. The node must have a row in the table, as the result of Find
        // is used directly.
        uiItemsSelection_->task = task;
        ShowNodeItems(*CachedTable<TableRoom_Node>::Find(nodeId));
        break;
    case TaskType::start_anim:
    case TaskType::get_chip:
    case TaskType::merge_chip:
        Complete(task.id);
        break;
    case TaskType::new_day:
        Complete(task.id);
        PopWindowBuilder::Instance().Pop(PopName::GameNewDayNoticePanel);
        break;
    case TaskType::new_room:
        // The id is copied because the answer can come long after this call, when the reference to
        // the task may no longer hold. A room that could not be opened leaves the task undone.
        openNextRoom([taskId = task.id](bool opened) {
            if (opened)
                Complete(taskId);
        });
        break;
    case TaskType::specal_node:
    case TaskType::only_one:
        StartRoutine(PlaceDefaultItem(task.id, nodeId));
        break;
    case TaskType::tear_down:
        room->ChangeItem(nodeId, RoomLevel::NodeClearItemIndex, [&] { room->PlayGFX(nodeId, Room::ItemDeleteGfx); });
        // An emptied node is saved in the same way as a chosen style, under an index of its own.
        levels.FinishRoomNode(roomId, nodeId, RoomLevel::NodeClearItemIndex);
        Complete(task.id);
        break;
    case TaskType::clear_room:
        StartRoutine(CleanRoom(task.id));
        break;
    case TaskType::lit_on:
        room->LitItem(nodeId, true);
        levels.FinishRoomNode(roomId, nodeId, true);
        Complete(task.id);
        break;
    }
}

Routine UIDecorationMainController::PlaceDefaultItem(int taskId, int nodeId)
{
    Room& room = *RoomManager::Instance().GetCurrentRoom();
    room.ChangeItem(nodeId, RoomLevel::NodeDefaultItemIndex, [&] {
        room.LitItem(nodeId, false);
        room.PlayAnimation(nodeId, Room::ItemConfirmAnimation);
        room.PlayGFX(nodeId, Room::ItemConfirmGfx);
    });
    // The style is saved and the task completed only after this pause, so a game cut off during it
    // finds neither done.
    co_yield Seconds{kPlacingSeconds};

    LevelManager& levels = LevelManager::Instance();
    levels.FinishRoomNode(levels.CurrentInRoomId(), nodeId, RoomLevel::NodeDefaultItemIndex);
    Complete(taskId);
}

Routine UIDecorationMainController::CleanRoom(int taskId)
{
    RoomLevel& level = LevelManager::Instance().RoomInView();
    // A room that is clean already skips the effect and the wait, and its task is completed
    // straight away.
    if (!level.IsCleaned()) {
        BIDecoration::Info.feature = "clear room";
        BIDecoration::Info.roomId = level.GetID();
        BIDecoration::Commit();
        // Switched off first so that the effect starts afresh if it is still on from an earlier
        // run.
        SetVisible("EffectClean", false);
        SetVisible("EffectClean", true);
        if (const auto room = RoomManager::Instance().GetCurrentRoom())
            room->SetCleaned(true);
        currencyGroup->UpdateAllLabel();
        co_yield Seconds{kCleaningSeconds};
        // Kept in the step that does the task, so that a game cut off while the suds clear finds neither done.
        level.Clean();
    }
    Complete(taskId);
}

void UIDecorationMainController::openNextRoom(std::function<void(bool)> callback)
{
    StartRoutine(tryOpenRoom(std::move(callback)));
}

// Finds the next room, waits for its files if need be, then opens and enters it. Every obstacle
// leaves `available` false and ends in the same exit, which gives the screen back and answers
// false.
Routine UIDecorationMainController::tryOpenRoom(std::function<void(bool)> callback)
{
    LevelManager& levels = LevelManager::Instance();
    const int nextId = levels.GetNextRoomId(levels.GetCurrentChapterId(), levels.GetCurrentRoomId());
    const auto isReady = [nextId] { return LevelResVisiter::Instance().IsRoomResReady(nextId); };

    bool available = false;
    if (!DataUtils::IsIdValid(nextId)) {
        ToastManager::Instance().ShowMessage("&key.UI_TASK_COMPLETE");
    } else if (levels.GetRoomLevel(nextId).IsToBeContinuedRoomLevel()) {
        RoomNotices::ShowComingSoon();
    } else {
        if (!isReady()) {
            UIManager::Instance().OpenWindow(UINameConst::GameDownloadNoticePanel);
            // The wait below ends as soon as the window cannot be found, so the window gets this
            // time to appear first.
            co_yield Seconds{kDownloadNoticeSeconds};
            co_yield Until{[] { return !UIManager::Instance().GetUIWindow(UINameConst::GameDownloadNoticePanel); }};
        }
        // Asked again because a closed window does not prove that the files have arrived; the
        // player may still lack them.
        available = isReady();
    }

    if (!available) {
        // The screen may have slid away for the task, so it has to come back and be unlocked, or
        // the player would be left with no buttons.
        playAnim(kTaskAppear);
        CommonUtil::allowClickItem = true;
        if (callback)
            callback(false);
        co_return;
    }
    // The id and the callback are copied, as the routine ends right after this call and its own
    // variables go with it. The room is opened before it is entered, and true is answered only
    // after both.
    UIRoot::Instance().ShowLoadingAni([nextId, callback] {
        LevelManager::Instance().OpenRoom(nextId);
        LevelManager::Instance().EnterRoomLevel(nextId);
        if (callback)
            callback(true);
    });
}

void UIDecorationMainController::TaskCountChanged(int taskId)
{
    // This gives back the lock that the task list took in OnButtonGameTask.
    CommonUtil::allowClickItem = true;
    if (taskId == GameTaskSubSystem::FirstTaskId || taskId == GameTaskSubSystem::SecondTaskId)
        tryShowGameTaskGuide();
}

// Shows one guide at a time: the second waits until the first is finished, and after both nothing
// happens.
void UIDecorationMainController::tryShowGameTaskGuide()
{
    const GuideSubSystem& guides = GuideSubSystem::Instance();
    if (!guides.IsFinished(GuideId::TaskFrist)) {
        UIGuidePortraitController::TryShowGuide(GameTaskRectTrans(), GuideId::TaskFrist);
        LogGuideStep(bi::GameEventType::GameEventFteTaskButton);
    } else if (!guides.IsFinished(GuideId::TaskSecond)) {
        // A reference into the stored record, so that setting it below is kept. It limits the
        // prompt event to the first time, while GameEventFteTaskButton2 is logged on each pass.
        auto& prompted = StorageSubSystem::Instance().mStorageDeco().commonData.funnelData.gameEventFteTaskButtonPrompt;
        if (!prompted)
            LogGuideStep(bi::GameEventType::GameEventFteTaskButtonPrompt);
        prompted = true;
        UIGuidePortraitController::TryShowGuide(GameTaskRectTrans(), GuideId::TaskSecond);
        LogGuideStep(bi::GameEventType::GameEventFteTaskButton2);
    }
}

} // namespace lorimel
