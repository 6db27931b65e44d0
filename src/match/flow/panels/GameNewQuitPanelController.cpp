/*
 * Lists what the player stands to lose by quitting and offers two ways out. Show fills the item
 * row from three sources: the spent life, the win streak and the one-time pass. The quit button
 * closes the window and gives the level up; the close button only closes it. While the pass is
 * active, both the opening and the decision to stay are reported, with the entry count that
 * ShowMedals has stored.
 */
#include "match/flow/panels/GameNewQuitPanelController.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/tables/ActivityTables.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/streak/WinStreekMgr.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/panels/CommonItem.h"
#include "match/session/RestartConfig.h"

namespace lorimel {

void GameNewQuitPanelController::Initialize()
{
    OnClick("QuitButton/GreenImage", &GameNewQuitPanelController::backHome);
    OnClick("BaseBoard/CloseButton", &GameNewQuitPanelController::stayGame);
}

void GameNewQuitPanelController::Show(const IntentData&)
{
    // The row is emptied first, so that new items never stand beside ones it already held.
    const Handle<SceneObject> row = Child("BaseBoard/ItemContainer");
    for (const Handle<SceneObject>& item : row->Children())
        Destroy(item);
    if (RestartConfig::LifeSpent)
        PlaceCommonItem("LifeItem", row);

    // A streak is at stake only from level 1 up, and the level picks the item: 3 places
    // "WinSteakItem3".
    const bool streak = WinStreekMgr::Instance().isActiveStart() && WinStreekMgr::LastStreakLevel() > 0;
    const bool pass = OneTimePassMgr::Instance().isActiveStart();
    if (streak)
        PlaceCommonItem(fmt::format("WinSteakItem{}", WinStreekMgr::LastStreakLevel()), row);
    if (pass)
        ShowMedals(row);

    // With both events in the row it is shrunk to 85 percent and respaced to make room.
    if (streak && pass) {
        row->SetLocalScale(0.85f);
        row->GetComponent<LinearLayout>()->SetSpacing(18);
        SetText("BaseBoard/LoseText", OneTimePassMgr::AtStakeText(true));
    } else {
        SetText("BaseBoard/LoseText", pass ? OneTimePassMgr::AtStakeText(false) : "&key.UI_EVENT_STREAK_PLAY_ON_Msg");
    }
}

void GameNewQuitPanelController::ShowMedals(const Handle<SceneObject>& row)
{
    // The first try earns the best medal; from the fourth on they are all alike.
    constexpr int kLastRank = 4;
    constexpr int kRowBeforeFirstRank = 1000;

    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    retryCount_ = pass.EnterCount(AubrellCommon::CurrentLevel());
    // Only the medal uses the capped rank: 0 entries give rank 1, and 6 give rank 4, hence medal 4
    // and reward row 1004. The raw count stays in retryCount_ for the reports.
    const int rank = std::clamp(retryCount_, 1, kLastRank);

    const Handle<SceneObject> item = PlaceCommonItem("OnePassItem", row);
    item->Require<Image>("Icon")->SetSprite(AssetLoaderUtils::Instance().GetSpriteFromAtals(
        AssetLoaderUtils::publictexture_prefix, fmt::format("ui_onepass_icon_medal{}", rank)));
    item->Require<LabelBase>("Amount")->SetText(
        fmt::format("{}", pass.breakThroughById(kRowBeforeFirstRank + rank)->rewardCount));
    // Must follow the assignment of retryCount_, which the report sends.
    ReportToPass(OpsEventAction::QuitPopup);
}

void GameNewQuitPanelController::backHome()
{
    // If the close is refused, the level goes on.
    if (CloseWindowWithinUIMgr())
        LevelInPlay::GiveUp();
}

void GameNewQuitPanelController::stayGame()
{
    CloseWindowWithinUIMgr();
    if (OneTimePassMgr::Instance().isActiveStart())
        ReportToPass(OpsEventAction::QuitNo);
}

void GameNewQuitPanelController::ReportToPass(OpsEventAction action) const
{
    const OneTimePassMgr& pass = OneTimePassMgr::Instance();
    AubrellCommon::Instance().m_BI->OpsEventActionBI({.action = action,
                                                      .round = pass.OneTimePlayCount(),
                                                      .eventType = OpsEventType::OneTimePass,
                                                      .data1 = std::to_string(retryCount_),
                                                      .eventId = pass.CurrentActivityId()});
}

} // namespace lorimel
