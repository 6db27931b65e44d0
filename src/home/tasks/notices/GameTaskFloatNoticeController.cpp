#include "home/tasks/notices/GameTaskFloatNoticeController.h"

#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/events/EventBusManager.h"
#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr float kLingerSeconds = 1.7f;
constexpr float kLeaveSeconds = 1;

constexpr char kWindowName[] = "GameTaskFloatNotice";
/// From the screen's left edge, or from the home screen's column of events.
constexpr float kMargin = 12;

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
    StandBesideTheEntries();
    PlayAnimation("Task_in");
    PlaySound(Sound::TaskNoticeIn);
    co_yield Seconds{kLingerSeconds};
    HideNoti();
}

void GameTaskFloatNoticeController::StandBesideTheEntries()
{
    // The home screen's events stand in a column down the left margin, each with its time left; the banner comes in
    // beside them rather than over them.
    float left = kMargin;
    if (const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>()) {
        const Handle<SceneObject> column = home->EntryColumn();
        bool showsAny = false;
        for (int i = 0; i < column->ChildCount(); ++i)
            showsAny = showsAny || column->Child(i)->ActiveSelf();
        if (showsAny)
            left = RectTransform::Of(*column).OffsetMax().x + kMargin;
    }
    RectTransform& card = RectTransform::Of(*Child("UI"));
    card.SetAnchoredPosition({left, card.AnchoredPosition().y});
}

} // namespace lorimel
