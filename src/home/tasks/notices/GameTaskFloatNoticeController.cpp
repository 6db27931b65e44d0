#include "home/tasks/notices/GameTaskFloatNoticeController.h"

#include "framework/assets/AssetLoaderUtils.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "home/tasks/GameTaskSubSystem.h"

namespace lorimel {

namespace {

constexpr float kLingerSeconds = 1.7f;
constexpr float kLeaveSeconds = 1;

} // namespace

void GameTaskFloatNoticeController::Show(const IntentData& objs)
{
    leaving_ = false;
    StopAllRoutines();
    StartRoutine(Linger());
    PlayAnimation("Task_in");
    PlaySound(Sound::TaskNoticeIn);
    if (!objs.Has(0))
        return;

    const TableGlobal_Task& task = *GameTaskSubSystem::Instance().GetTaskById(objs.Get<int>(0));
    const int room = LevelManager::Instance().GetCurrentRoomId();
    SetSprite("UI/MainGroup/AvatarImage", AssetLoaderUtils::Instance().GetTaskIcon(room, task.PicRes));
    SetText("UI/MainGroup/DescriptionText", task.Title);
    if (task.id == GameTaskSubSystem::FirstTaskId)
        EventBusManager::Fire(EventManagerType::GameTaskCountChange, task.id);
}

void GameTaskFloatNoticeController::HideNoti()
{
    if (!std::exchange(leaving_, true))
        StartRoutine(Leave());
}

Routine GameTaskFloatNoticeController::Linger()
{
    co_yield Seconds{kLingerSeconds};
    HideNoti();
}

Routine GameTaskFloatNoticeController::Leave()
{
    PlayAnimation("Task_out");
    PlaySound(Sound::TaskNoticeOut);
    co_yield Seconds{kLeaveSeconds};
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
