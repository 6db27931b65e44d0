/*
 * Gives the window two ways out: the close button leads back to the main home window, the star
 * button to the match start panel. Show offers the first only once the guide of the first task is
 * finished. OnBack goes by that button's visibility and does not ask the guide again.
 */
#include "home/tasks/notices/GameTaskLackOfResourcesNoticeController.h"

#include "gamedata/family/AubrellCommon.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

constexpr char kCloseButton[] = "BaseBoard/TopGroup/CloseButton";

} // namespace

const BoundChildren GameTaskLackOfResourcesNoticeController::kBoundChildren{"GameTaskLackOfResourcesNotice",
                                                                            {kCloseButton}};

void GameTaskLackOfResourcesNoticeController::Initialize()
{
    OnClick(kCloseButton, &GameTaskLackOfResourcesNoticeController::CloseButtonClicked);
    OnClick("BaseBoard/BottomGroup/GetStarButton/GreenImage",
            &GameTaskLackOfResourcesNoticeController::GreenImageClicked);
}

void GameTaskLackOfResourcesNoticeController::Show(const IntentData&)
{
    const bool guided = !GuideSubSystem::Instance().IsFinished(GuideId::TaskFrist);
    DebugUtil::Log("taskfirst task{}", guided ? "False" : "True");
    SetVisible(kCloseButton, !guided);
    SetVisible("BaseBoard/BottomGroup/GetStarButton/ImageArrow", guided);
}

bool GameTaskLackOfResourcesNoticeController::OnBack()
{
    // While the close button is hidden, back does nothing, so the star button remains the way on.
    if (Child(kCloseButton)->ActiveSelf())
        CloseButtonClicked();
    return true;
}

void GameTaskLackOfResourcesNoticeController::CloseButtonClicked()
{
    CloseWindowWithinUIMgr();
    UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);
}

void GameTaskLackOfResourcesNoticeController::GreenImageClicked()
{
    // Puts away the guide's portrait before the start panel opens, whether or not this showing was
    // a guided one.
    UIGuidePortraitController::HideGuide();
    AubrellCommon::Instance().m_UI->ShowMatchStartPanel();
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
