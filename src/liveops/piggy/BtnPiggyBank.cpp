/*
 * Keeps the home screen's piggy bank button in step with the activity. The bank's event and
 * outside callers lead to checkBtnShow, which decides on visibility and the dot, while the
 * countdown writes the time label and switches the bank off at its end. A click reads that label
 * to tell a finished bank from a running one.
 */
#include "liveops/piggy/BtnPiggyBank.h"

#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "liveops/ActivityCountdown.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void BtnPiggyBank::OnCreate()
{
    SetVisible("Button/RedPoint", false);
    OnClick("Button", &BtnPiggyBank::clickBtn);
    // The callback uses this, so the subscription is held in a member of the button.
    switched_ = EventBusManager::Subscribe(EventManagerType::PiggyBankActivityEvent,
                                           [this](const std::any&) { checkBtnShow(); });
    // The end time is passed as a function, so a date that is refreshed later is picked up.
    FollowActivityEnd(
        Child("Button/TimeValue"), [] { return PiggyBankActivityMgr::Instance().m_EndTime; },
        [] { PiggyBankActivityMgr::Instance().DisActive(); });
}

void BtnPiggyBank::checkBtnShow()
{
    const PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    // A bank that was opened but not yet stopped stays reachable even when it no longer runs, as
    // its end notice is still owed.
    const bool shown = piggy.isActiveStart() || (piggy.hasCurrentOpened() && !piggy.hasCurrentStoped());
    Owner().SetActive(shown);
    if (!shown)
        return;
    try {
        SetVisible("Button/RedPoint", piggy.isFillFull());
    } catch (const std::exception& error) {
        // No box to look at: the dot stays as it was.
        DebugUtil::LogError("isfullFull{}", error.what());
    }
}

void BtnPiggyBank::clickBtn()
{
    if (!CommonUtil::allowClickItem)
        return;
    PiggyBankActivityMgr& piggy = PiggyBankActivityMgr::Instance();
    // With the time up and no end notice due, there is nothing left to open, so the click only
    // hides the button.
    if (LabelAt("Button/TimeValue")->Text() == kActivityFinished && !piggy.needShowEndPanel()) {
        Owner().SetActive(false);
        return;
    }
    piggy.Report(OpsEventAction::PopMain, false, std::to_string(piggy.m_PiggyBankInfo.RewardTotalCount()), false);
    // At the end, the panel is the end notice: the last chance to buy what was saved.
    UIManager::Instance().OpenWindow("GamePigBankPanel", {piggy.needShowEndPanel()});
}

} // namespace lorimel
