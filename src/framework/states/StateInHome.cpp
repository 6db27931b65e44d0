/*
 * Sets up a visit to a room and takes it down again. Enter resets the state that the frame-rate
 * checks share, and passes the opening of the home screen through the entry dialog and the
 * blueprint step as a callback. Alongside, a timer chain looks at the frame time and strips
 * effects from the first active volume. It renews itself only while frames stay slow and something
 * is left to give up.
 */
#include "framework/states/StateInHome.h"

#include "analytics/BIDecoration.h"
#include "engine/object/Scene.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "engine/time/Time.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/shell/GameBase.h"
#include "framework/systems/QualitySubSystem.h"
#include "home/progress/LevelManager.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomModeController.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "screens/prompts/UIPopupManager.h"
#include "sdk/core/storage/records/StorageDayTask.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

constexpr int kRoomFrameRate = 48;
// Compared as a frame time: 1 / 27 is about 0.037 s, so a frame of 0.040 s (25 per second) counts
// as slow and one of 0.030 s does not.
constexpr float kLowestGoodFrameRate = 27;
constexpr float kFrameRateCheckSeconds = 3;

void OpenHomeScreen()
{
    // Only a screen that is still open has labels to refresh; otherwise the step is skipped.
    if (const auto screen = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        screen->currencyGroup->UpdateAllLabel();
    UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);
    UIPopupManager::Instance().TryPopup();

    GameTaskSubSystem& tasks = GameTaskSubSystem::Instance();
    tasks.checkNextTask(GameTaskSubSystem::kOnEnteringHome);
    if (const auto day = tasks.CurrentDayStorage())
        DebugUtil::LogWarning("start first task{}", day->currentTaskId);
}

} // namespace

void StateInHome::Enter(Game&)
{
    const Handle<SceneObject> camera = Scene::Find(GameBase::kMainCameraPath);
    // Without a camera the layer stays empty, and the first check then ends the chain.
    postProcessLayer_ = camera ? camera->GetComponent<PostProcessLayer>() : nullptr;
    // The state object outlives the visit, so the steps taken in the last room must be forgotten
    // here.
    dynamicAdjustStep_ = DynamicAdjustStep::None;
    QualitySubSystem::Instance().LockFPS(kRoomFrameRate);

    LevelManager& levels = LevelManager::Instance();
    const RoomLevel& room = levels.GetRoomLevel(levels.CurrentInRoomId());
    BIDecoration::Info.feature = "enter_room";
    BIDecoration::Info.roomId = room.GetID();
    BIDecoration::Commit();

    StorySubSystem::Instance().StartDialog(room.FirstEnterDialog(),
                                           [] { RoomModeController::FirstShowBluePrint(OpenHomeScreen); });
    ScheduleFrameRateCheck();
}

void StateInHome::Exit(Game&)
{
    QualitySubSystem::Instance().AutoApply();
    RoomManager::Instance().ExitRoom();
    DebugUtil::Log("exit room");
    UIManager::Instance().CloseWindow(UINameConst::UIDecorationMain, false);
}

void StateInHome::ScheduleFrameRateCheck()
{
    TimeSheduler::Schedule(kFrameRateCheckSeconds, [this] { CheckFrameRate(); });
}

void StateInHome::CheckFrameRate()
{
    // One good frame is enough to stop the checks until the next Enter.
    if (Time::Delta() <= 1 / kLowestGoodFrameRate || !postProcessLayer_)
        return;
    const std::vector<Handle<PostProcessVolume>> volumes = postProcessLayer_->ActiveVolumes();
    if (volumes.empty())
        return;

    PostProcessVolume& volume = *volumes.front();
    // If each check finds a slow frame, bloom goes after about 3 s, colour grading after 6 s and
    // the whole volume after 9 s.
    switch (dynamicAdjustStep_) {
    case DynamicAdjustStep::None:
        volume.bloom.reset();
        dynamicAdjustStep_ = DynamicAdjustStep::Bloom;
        break;
    case DynamicAdjustStep::Bloom:
        volume.colorGrading.reset();
        dynamicAdjustStep_ = DynamicAdjustStep::ColorGrading;
        break;
    case DynamicAdjustStep::ColorGrading:
        volume.SetEnabled(false);
        return;
    }
    ScheduleFrameRateCheck();
}

} // namespace lorimel
