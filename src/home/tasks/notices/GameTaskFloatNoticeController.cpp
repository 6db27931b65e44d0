#include "home/tasks/notices/GameTaskFloatNoticeController.h"

#include "framework/assets/AssetLoaderUtils.h"
#include "framework/events/EventBusManager.h"
#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr float kLingerSeconds = 1.7f;
constexpr float kLeaveSeconds = 1;

constexpr char kWindowName[] = "GameTaskFloatNotice";

} // namespace

void GameTaskFloatNoticeController::Show(const IntentData& objs)
{
    StartRoutine(Linger());
    if (!objs.Has(0))
        return;

    const TableGlobal_Task& task = *GameTaskSubSystem::Instance().GetTaskById(objs.Get<int>(0));
    SetText("UI/TopGroup/BgImage/TitleText", "New Task");
    const int room = LevelManager::Instance().GetCurrentRoomId();
    SetSprite("UI/MainGroup/AvatarImage", AssetLoaderUtils::Instance().GetTaskIcon(room, task.PicRes));
    SetText("UI/MainGroup/DescriptionText", task.Title);
    if (task.id == GameTaskSubSystem::FirstTaskId)
        EventBusManager::Fire(EventManagerType::GameTaskCountChange, task.id);
}

void GameTaskFloatNoticeController::HideNoti()
{
    // Each call starts the leave again, and closes whichever banner is up a second later.
    PlayAnimation("Task_out");
    PlaySound(Sound::TaskNoticeOut);
    TimeSheduler::Schedule(kLeaveSeconds, [] { UIManager::Instance().CloseWindow(kWindowName); });
}

Routine GameTaskFloatNoticeController::Linger()
{
    // The banner would cover the face of whoever speaks in a story; it comes in once they have had their say.
    SetVisible("UI", false);
    co_yield Until{[] { return !StorySubSystem::Instance().IsShowing(); }};
    SetVisible("UI", true);
    PlayAnimation("Task_in");
    PlaySound(Sound::TaskNoticeIn);
    co_yield Seconds{kLingerSeconds};
    HideNoti();
}

} // namespace lorimel
