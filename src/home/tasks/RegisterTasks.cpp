/*
 * Makes the home tasks' windows, classes and bound children known in a single call, so later code
 * can open these windows by type or name.
 */
#include "home/tasks/RegisterTasks.h"

#include "engine/render/Camera.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/list/GameTaskController.h"
#include "home/tasks/list/GameTaskRewardController.h"
#include "home/tasks/list/TaskItemIpml.h"
#include "home/tasks/matchguide/GameScene.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "home/tasks/matchguide/GuideProps.h"
#include "home/tasks/matchguide/GuideViewProcess.h"
#include "home/tasks/notices/GameNewDayNoticePanelController.h"
#include "home/tasks/notices/GameTaskFloatNoticeController.h"
#include "home/tasks/notices/GameTaskLackOfResourcesNoticeController.h"
#include "home/tasks/story/FitPicture.h"
#include "home/tasks/story/UIStoryController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterTasks()
{
    // UIGuidePortraitController, for one, is later opened by type alone, through OpenWindow.
    RegisterWindows<GameTaskController, GameTaskRewardController, GameTaskFloatNoticeController,
                    GameTaskLackOfResourcesNoticeController, GameNewDayNoticePanelController, UIStoryController,
                    UIGuidePortraitController>();
    RegisterClasses<FitPicture, GameScene, GuideManager, GuideViewProcess, GuideHand, Guide7_0>();
    // GuideViewProcess is registered as a class above as well; TaskItemIpml is only declared here,
    // and the task list adds it to its cards with AddComponent.
    DeclareBoundChildren<TaskItemIpml, GuideViewProcess>();
}

} // namespace lorimel
