/*
 * Plays the room shows as routines that pause between steps. The modes change the room's cleaned
 * state, items, camera and materials, and Show chains one of them with the return to the normal
 * view before it calls back. The public methods start these routines, save for FirstShowBluePrint,
 * which runs none. The room is fetched again after a wait, because it may have been left or
 * replaced meanwhile.
 */
#include "home/room/RoomModeController.h"

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "framework/routines/RoutineManager.h"
#include "home/progress/LevelManager.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/room/UITransitionToBluePrintController.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

using Callback = RoomModeController::Callback;

/// The transition starts this long before the camera's flight ends.
constexpr float kBluePrintOverlapSeconds = 0.5f;
// A flight of 6 seconds is waited on for 5, and the last second is shared with the transition
// back.
constexpr float kFinishOverlapSeconds = 1;
constexpr float kFirstShowDelaySeconds = 0.5f;

void Start(Routine routine)
{
    RoutineManager::Instance().StartRoutine(std::move(routine));
}

Checked<Room> RoomToShow()
{
    const auto room = RoomManager::Instance().GetCurrentRoom();
    if (!room)
        DebugUtil::LogError("RoomModeController, there is no room to show");
    return room;
}

const RoomLevel& LevelOf(const Room& room)
{
    return LevelManager::Instance().GetRoomLevel(room.GetId());
}

/// Starts the transition, and gives the wait until that share of it has passed.
Seconds BehindTransition(float share)
{
    // Start has to come first: the length is read from the transition's open window and is 0
    // without one. For a wave of 1.5 seconds, a share of a third gives a wait of 0.5.
    Start(UITransitionToBluePrintController::StartAnimation());
    return {UITransitionToBluePrintController::GetAnimationLength() * share};
}

Routine BluePrintMode()
{
    co_yield BehindTransition(1.0f / 3);
    const auto room = RoomToShow();
    if (!room)
        co_return;
    room->ChangeItems(LevelOf(*room).GetDefaultNodeItems(), false);
    room->SetCleaned(true);
    // Goes after ChangeItems, because it dresses only the items loaded at this moment.
    room->ChangeMaterial(Resources::Load<Material>(std::string{"Materials/"} + RoomModeController::BluePrint_Mat_Name));
    co_yield Seconds{room->PlayCameraAnimation(Room::BluePrintAnimation) - kBluePrintOverlapSeconds};
}

Routine WatchShowMode()
{
    UIManager::Instance().CloseWindow(UINameConst::UIShop, false);
    const auto room = RoomToShow();
    if (!room)
        co_return;
    room->SetCleaned(LevelOf(*room).IsCleaned());
    co_yield Seconds{room->PlayCameraAnimation(Room::FinishAnimation) - kFinishOverlapSeconds};
}

Routine NormalMode(std::function<void(bool)> onEnd)
{
    co_yield BehindTransition(1.0f / 2);
    const auto room = RoomToShow();
    if (room) {
        room->ChangeItems(LevelOf(*room).GetAllNodeItems(), false);
        room->SetCleaned(LevelOf(*room).IsCleaned());
        room->StopCameraAnimation();
        // Nodes whose style stayed the same kept their item, outline and all, so ChangeItems alone
        // does not bring the real materials back.
        room->ResetMaterial();
        UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);
    }
    if (onEnd)
        onEnd(static_cast<bool>(room));
}

// Both parameters are taken by value, since they must live in the coroutine across its waits.
// Without a room the inner routines end early and onFinished is still called.
Routine Show(Routine mode, Callback onFinished)
{
    co_yield mode;
    co_yield NormalMode({});
    if (onFinished)
        onFinished();
}

Routine DelayedShow(Callback onFinished)
{
    co_yield Seconds{kFirstShowDelaySeconds};
    co_yield Show(WatchShowMode(), std::move(onFinished));
}

} // namespace

void RoomModeController::StartAShowOfRoom(Callback onFinished)
{
    Start(Show(WatchShowMode(), std::move(onFinished)));
}

void RoomModeController::StartAShowBluePrint(Callback onFinished)
{
    Start(Show(BluePrintMode(), std::move(onFinished)));
}

void RoomModeController::FirstShowBluePrint(const Callback& onFinished)
{
    LevelManager::Instance().RoomInView().SetWatchBluePrint();
    if (onFinished)
        onFinished();
}

void RoomModeController::FirstWatchFinishShow(Callback onFinished)
{
    RoomLevel& room = LevelManager::Instance().RoomInView();
    if (room.isWatchedFinishShow())
        return;
    // Marked before the start, so that a second call during the delay or the show does nothing.
    room.SetWatchFinishShow();
    Start(DelayedShow(std::move(onFinished)));
}

void RoomModeController::ChangeToBluePrint()
{
    Start(BluePrintMode());
}

void RoomModeController::ChangeToWatchShow()
{
    Start(WatchShowMode());
}

void RoomModeController::ChangeToNormal(std::function<void(bool)> onEnd)
{
    Start(NormalMode(std::move(onEnd)));
}

} // namespace lorimel
