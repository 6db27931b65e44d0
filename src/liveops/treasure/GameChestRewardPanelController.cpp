/*
 * Turns a reward group into goods, pays them and shows them, then hands control back to the opener
 * when the player confirms. Show keeps a copy of the request in chest_, because confirm needs its
 * type and action later. Payment happens in Show, so confirm only closes, reports and calls back.
 */
#include "liveops/treasure/GameChestRewardPanelController.h"

#include "engine/ui/graphics/LabelBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellBIBase.h"
#include "gamedata/family/Sound.h"
#include "gamedata/lives/MLife.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "ui/reward/RewardRow.h"

namespace lorimel {

void GameChestRewardPanelController::Initialize()
{
    OnClick("btn_confirm/GreenImage", &GameChestRewardPanelController::confirm);
}

void GameChestRewardPanelController::Show(const IntentData& objs)
{
    const ChestRewardObj* chest = objs.Find<ChestRewardObj>(0);
    if (!chest)
        return;
    chest_ = *chest;
    PlaySound("general_reward");
    // Types above 3 borrow the last picture: type 5 shows Chest03.
    for (int number = 1; number <= TreasureInfo::kChestCount; ++number)
        SetVisible(fmt::format("Chest/Chest0{}", number), number == std::min(chest_.type, TreasureInfo::kChestCount));

    RewardList rewards;
    // Rolled once, so that the goods paid and the goods shown are the same.
    const std::string rolled = RandomLevelHelper::Instance().RandomGroup(chest_.randomGoodGroupId);
    for (const ItemData& item : RandomLevelHelper::ParseGoods(rolled)) {
        rewards.push_back(AddGoodData::Of(item.id, item.count));
        if (!IsTreasureChest())
            continue;
        // Time without end is added to the lives as they are; it does not fill them up.
        if (item.id == GoodId::InfiniteEnergy)
            MLife::AddInfiniteLife(item.count, AubrellPos::ItemChangeReasonAndLevelsReward);
        else
            MUserInfoManager::Instance().AddGoods(item.id, item.count, AubrellPos::ItemChangeReasonAndLevelsReward);
    }
    const Handle<RewardRow> row = Child<RewardRow>("ChestReward");
    row->Show(rewards);

    // Lives without end are counted in time, in the player's words.
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        if (rewards[index].type == GoodId::InfiniteEnergy)
            row->Cells()[index]->Require<LabelBase>("Count")->SetText(
                CommonUtil::TimeFormatForInfiniteLife(rewards[index].addValue));
    }
}

bool GameChestRewardPanelController::IsTreasureChest() const
{
    return chest_.type <= TreasureInfo::kChestCount;
}

// Back counts as confirming, so that the opener still gets its callback.
bool GameChestRewardPanelController::OnBack()
{
    confirm();
    return true;
}

void GameChestRewardPanelController::confirm()
{
    // Taken out before the window closes, which leaves chest_ without an action: a second confirm
    // cannot run it again.
    const auto action = std::exchange(chest_.action, {});
    CloseButtonClick();
    if (IsTreasureChest())
        GameTreasureMgr::Instance().Report(OpsEventAction::ClaimReward, std::to_string(chest_.type));
    if (action)
        action(chest_.type);
}

} // namespace lorimel
