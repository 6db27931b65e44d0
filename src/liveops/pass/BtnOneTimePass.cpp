/*
 * Keeps the home button for the medal pass in step with OneTimePassMgr and opens the fitting
 * window on a click. Visibility is worked out afresh from the manager at each pass event, whose
 * argument is ignored. When the countdown ends, the manager is told.
 */
#include "liveops/pass/BtnOneTimePass.h"

#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "liveops/ActivityCountdown.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void BtnOneTimePass::OnCreate()
{
    OnClick("Button", &BtnOneTimePass::clickBtn);
    switched_ = EventBusManager::Subscribe(EventManagerType::OneTimePass, [this](const std::any&) { checkBtnShow(); });
    FollowActivityEnd(
        Child("Button/TimeValue"), [] { return OneTimePassMgr::Instance().m_EndTime; }, [this] { Ended(); });
}

void BtnOneTimePass::checkBtnShow()
{
    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    // After the end the button stays as long as the pass was opened and is not yet stopped.
    Owner().SetActive(pass.isActiveStart() || (pass.hasCurrentOpened() && !pass.hasCurrentStoped()));
}

void BtnOneTimePass::Ended()
{
    OneTimePassMgr::Instance().DisActive();
}

void BtnOneTimePass::clickBtn()
{
    if (!CommonUtil::allowClickItem)
        return;
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    // The label's text decides whether the pass is over, so it has to match kActivityFinished
    // exactly.
    if (LabelAt("Button/TimeValue")->Text() == kActivityFinished) {
        Owner().SetActive(false);
        // The pass still owes the player its end notice.
        if (pass.needShowEndPanel())
            UIManager::Instance().OpenWindow("GameOnePassClosePanel");
        return;
    }
    // Reported before the panel opens, because opening it can pay a step and change the count.
    pass.Report(OpsEventAction::PopMain, std::to_string(pass.NotReceivedrewardCount()));
    UIManager::Instance().OpenWindow("GameOnePassPanel");
}

} // namespace lorimel
