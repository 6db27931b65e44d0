/*
 * Keeps the win streak's home button in step with the streak. The start and end events and the
 * first start all lead to checkBtnShow, which picks between a running countdown, the finished text
 * and a hidden button. A fixed-step timer renews the countdown, and a click either dismisses the
 * finished button or opens the main panel.
 */
#include "liveops/streak/BtnWinStreakController.h"

#include "engine/core/FrameLoop.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "home/screen/UIDecorationMainController.h"
#include "liveops/streak/GameWinStreekLevePanelController.h"
#include "liveops/streak/WinStreekMgr.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

// Also serves as the button's state: clickBtn compares the label with it, so both places must use
// this constant.
constexpr char kFinished[] = "Finished";
/// Who opened the main panel: a button that leaves it to the panel to close.
constexpr int kFromButton = 0;

} // namespace

void BtnWinStreakController::OnCreate()
{
    OnClick("Button", &BtnWinStreakController::clickBtn);
    CounDownLabel = LabelAt("Button/TimeValue");
    using Self = BtnWinStreakController;
    EventBusManager::Subscribe(EventManagerType::WinSteakStart, this, &Self::checkBtnShow);
    EventBusManager::Subscribe(EventManagerType::WinSteakEnd, this, &Self::checkBtnShow);
}

void BtnWinStreakController::OnStart()
{
    checkBtnShow();
}

void BtnWinStreakController::OnDestroy()
{
    using Self = BtnWinStreakController;
    // Mirrors the subscriptions of OnCreate, so that no event reaches a destroyed button.
    EventBusManager::Unsubscribe(EventManagerType::WinSteakStart, this, &Self::checkBtnShow);
    EventBusManager::Unsubscribe(EventManagerType::WinSteakEnd, this, &Self::checkBtnShow);
}

void BtnWinStreakController::checkBtnShow()
{
    WinStreekMgr& streak = WinStreekMgr::Instance();
    if (streak.isActiveStart()) {
        Owner().SetActive(true);
        streak.ShowCountdown(*CounDownLabel);
        return;
    }
    // An end notice that is still owed keeps the button, which then says so.
    Owner().SetActive(streak.hasCurrentOpened() && !streak.hasCurrentStoped());
    CounDownLabel->SetText(kFinished);
}

void BtnWinStreakController::OnFixedStep()
{
    timetap += FrameLoop::kFixedStepSeconds;
    if (timetap < kCountdownSeconds)
        return;
    // Time is gathered until kCountdownSeconds is reached, which spares rewriting the label on
    // each step.
    timetap = 0;
    if (WinStreekMgr::Instance().isActiveStart())
        WinStreekMgr::Instance().ShowCountdown(*CounDownLabel);
}

void BtnWinStreakController::clickBtn()
{
    if (CounDownLabel->Text() == kFinished) {
        // Hides the button without changing the streak, so a later checkBtnShow may bring it back.
        Owner().SetActive(false);
        return;
    }
    const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>();
    if (!home || !CommonUtil::allowClickItem)
        return;
    WinStreekMgr& streak = WinStreekMgr::Instance();
    streak.Report(OpsEventAction::PopMain, "room", streak.CurrentActivityId);
    // The callback is empty because the panel does not call it when opened with kFromButton.
    home->LeaveFor([] {
        UIManager::Instance().OpenWindow<GameWinStreekLevePanelController>({std::function<void()>{}, kFromButton});
    });
}

} // namespace lorimel
