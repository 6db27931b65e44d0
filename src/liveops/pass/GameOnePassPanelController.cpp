/*
 * Draws the medal pass from OneTimePassMgr and pays a step as it opens. Initialize loads the steps
 * and sets everything to zero; Show then fills the bar, asks the manager which step counts, and
 * either pays it or decides on the reset button. A reset goes through a dialog, then a coin check,
 * then the manager, and the panel is redrawn only if the manager agrees. Steps are numbered from 1
 * for the manager and the boxes, but from 0 in tables_.
 */
#include "liveops/pass/GameOnePassPanelController.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/constants/AubrellCommonConst.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/ActivityCountdown.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "shop/ShopPanelSource.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/BoundChildren.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

constexpr char kBar[] = "Top/Bar";
constexpr char kCupCount[] = "Top/Cup/Amount";
constexpr char kResetButton[] = "Button/GreenImage";
const Color kReachedColour = Color::FromHex(0xFFE27A);
const Color kPlainColour = Color::FromHex(0x23395B);
constexpr float kOpenDelaySeconds = 0.3f;

std::string BoxPath(int tier)
{
    return fmt::format("Top/Box{}", tier);
}

} // namespace

const BoundChildren GameOnePassPanelController::kBoundChildren{"GameOnePassPanel", {kBar, kCupCount, kResetButton}};

void GameOnePassPanelController::Initialize()
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    OnClick("CloseButton", &GameOnePassPanelController::CloseBtn);
    for (int rank = 1; rank <= OneTimePassMgr::kLastMedalRank; ++rank) {
        // Rank 1 sits in row kFirstMedalRow and each next rank one row on; each rank needs its
        // row, as the result is used unchecked.
        SetText(fmt::format("Info/Madel{}/Amount", rank),
                std::to_string(pass.breakThroughById(OneTimePassMgr::kFirstMedalRow - 1 + rank)->rewardCount));
    }
    // Must be loaded before SetRewardBoxStatus and Show, which read the conditions from it.
    tables_ = pass.Tiers();
    FollowActivityEnd(Child("Time"), [] { return OneTimePassMgr::Instance().m_EndTime; });
    SetText(kCupCount, "0");
    SetFill(0);
    SetRewardBoxStatus();

    SetText("Button/GreenImage/CoinText", std::to_string(pass.ResetPrice()));
    OnClick(kResetButton, &GameOnePassPanelController::RewardAllThenEnd);
    // Hidden until Show finds the step already paid and the manager allows a reset.
    SetVisible(kResetButton, false);
}

// Gives each box one of three looks: plain below its condition, enlarged and glowing when reached
// but unpaid, ticked when reached and paid. With a condition of 10 and 12 medals, an unpaid box
// glows. Fewer rows than kTierCount make at() throw.
void GameOnePassPanelController::SetRewardBoxStatus()
{
    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    const int medals = pass.m_OneTimePassInfo.RewardTotalCount();
    for (int tier = 1; tier <= OneTimePassMgr::kTierCount; ++tier) {
        const Handle<SceneObject> box = Child(BoxPath(tier));
        const int condition = tables_.at(tier - 1).conditionArgument;
        const bool reached = medals >= condition;
        const bool claimed = pass.hasReceiveReward(tier);
        box->Require<LabelBase>("Amount")->SetText(std::to_string(condition));
        box->Require("Achieve")->SetActive(reached && claimed);
        // A step that is reached and still unpaid stands out until it is paid.
        const bool waiting = reached && !claimed;
        box->Require("BoxAchieve")->SetLocalScale(waiting ? Vec3{1.5f, 1.3f, 1} : Vec3{1, 1, 1});
        box->Require("BoxAchieve/Glow")->SetActive(waiting);
        const Handle<Label> amount = box->Require<Label>("Amount");
        amount->SetColor(waiting ? kReachedColour : kPlainColour);
        amount->SetOutline(waiting ? 3.0f : 0.0f);
    }
}

void GameOnePassPanelController::SetFill(float fill)
{
    Child<Slider>(kBar)->SetNormalizedValue(fill);
}

void GameOnePassPanelController::Show(const IntentData&)
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    const int medals = pass.m_OneTimePassInfo.RewardTotalCount();
    // Each step takes an equal part of the bar, whatever its medals: five steps give 0.2 each.
    const float share = 1.0f / static_cast<float>(tables_.size());
    SetText(kCupCount, std::to_string(medals));
    const int index = pass.checkShowRewardAnim();
    // Right for the stretch before the first step: 4 medals of 10 give 0.2 × 0.4 = 0.08. Once a
    // step is reached, the code below sets the fill again.
    SetFill(share * static_cast<float>(medals) / static_cast<float>(tables_.front().conditionArgument));
    if (index < 0)
        return;

    // Also keeps index + 1 inside the list, as the last step has no next one.
    if (medals >= tables_.back().conditionArgument) {
        SetFill(1);
    } else {
        const float from = static_cast<float>(tables_[index].conditionArgument);
        const float to = static_cast<float>(tables_[index + 1].conditionArgument);
        // The steps passed, plus the part of the way to the next. With steps at 10 and 20 and 15
        // medals, index is 0 and the fill is 0.2 + 0.2 × 5 / 10 = 0.3. Conditions must rise, or
        // the division is by zero.
        SetFill(share * static_cast<float>(index + 1) + share * (static_cast<float>(medals) - from) / (to - from));
    }

    // A paid step is not paid again on the next opening.
    if (pass.hasReceiveReward(index + 1)) {
        SetVisible(kResetButton, pass.isActiveEnd());
        return;
    }
    // Pays before GetRewards redraws the boxes, so that the step already counts as claimed there.
    pass.SendReward(index + 1, false);
    GetRewards(index, tables_[index].rewardGroupId);
}

void GameOnePassPanelController::GetRewards(int index, int)
{
    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    if (pass.isActiveStart())
        pass.Report(OpsEventAction::ClaimReward, std::to_string(index + 1), true);
    SetRewardBoxStatus();
    // The step is paid already; its box opens a moment later.
    const Handle<SceneObject> box = Child(BoxPath(index + 1));
    // Tied to the panel, since the box it animates is a part of it.
    Tweens::DelayedCall(kOpenDelaySeconds, [box] { box->GetComponent<Animator>()->Play("open"); }).BoundTo(this);
}

void GameOnePassPanelController::CloseBtn()
{
    CloseButtonClick();
    OneTimePassInfo& info = OneTimePassMgr::Instance().m_OneTimePassInfo;
    // Leaving with no medals sets the flag once. After the close this works on the manager's
    // record, not on the panel's widgets.
    if (info.RewardTotalCount() == 0 && !info.IsShowAnim())
        info.SetIsShowAnim(true);
}

// Only asks; nothing is spent until the player confirms. The dialog can outlast the panel, so its
// listener holds a handle and tests it first.
void GameOnePassPanelController::RewardAllThenEnd()
{
    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    if (pass.isActiveStart())
        pass.Report(OpsEventAction::RefreshReward, "");
    PopWindowBuilder::Instance().ShowDialog({.title = AubrellCommonConst::GetLocalKey("UI_ONE_THROUGH_Reset_Title"),
                                             .message = AubrellCommonConst::GetLocalKey("UI_ONE_THROUGH_Reset_Des"),
                                             .displayCloseBtn = true,
                                             .okBtnName = AubrellCommonConst::GetLocalKey("UI_GENERAL_BUTTON_Ok"),
                                             .okListener = [self = Handle{this}] {
                                                 if (self)
                                                     self->ResetActivityByCoin();
                                             }});
}

void GameOnePassPanelController::ResetActivityByCoin()
{
    OneTimePassMgr& pass = OneTimePassMgr::Instance();
    if (pass.isActiveStart())
        pass.Report(OpsEventAction::RefreshConfirm, "");
    // Checked at the confirmation, so coins spent while the dialog was open count. Exactly the
    // price is enough.
    if (MUserInfoManager::Instance().GetCoins() < pass.ResetPrice()) {
        PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::GameOnePassPanel});
        return;
    }
    if (pass.ResetByCoin())
        resetUI();
}

// Runs after the manager's reset, because SetRewardBoxStatus reads the medals and claims from
// there.
void GameOnePassPanelController::resetUI()
{
    SetFill(0);
    SetText(kCupCount, "0");
    SetVisible(kResetButton, false);
    SetRewardBoxStatus();
}

} // namespace lorimel
