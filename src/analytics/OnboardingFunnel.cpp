/*
 * Maps tutorial positions to analytics events through a constant table, whose rows pair a position
 * with its event and with a flag in the stored funnel data. Reach looks the position up, stops if
 * the row's flag is already set, and otherwise logs the event and sets the flag. The flags live in
 * the save's common data, so nothing here holds state of its own. No order between steps is
 * checked: a later step is reported even if an earlier one never was.
 */
#include "analytics/OnboardingFunnel.h"

#include "analytics/BIGameEvent.h"
#include "framework/shell/GameBase.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "sdk/core/storage/records/StorageDeco.h"

namespace lorimel::OnboardingFunnel {

namespace {

using enum bi::GameEventType;

// A new row needs a position and a flag that no other row uses. The lookup stops at the first
// matching position, and two rows sharing a flag would silence each other, since whichever is
// reported first sets it for both.
struct Step {
    AubrellPos position;
    bi::GameEventType event;
    // A pointer to a member rather than to a value, so the table can be constexpr and still apply
    // to the storage that is current when Reach runs. Take the flag from the row, not from the
    // position's name: WeightInstruction logs GameEventLv17TrolleyTips and sets
    // showMowerInstruction, while showWeightInstructionTutorial belongs to CropperInstruction.
    Saved<bool> StorageFunnel::* sent;
};

// Some flags are named after other steps than their own; stored saves depend on it.
constexpr Step kSteps[] = {
    {AubrellPos::MatchLevel1_ShowFundementalTutorial, GameEventLv1Fte01,
     &StorageFunnel::matchLevel1_ShowFundementalTutorial},
    {AubrellPos::MatchLevel1_CompleteFundementalTutorial, GameEventLv1Fte01Complete,
     &StorageFunnel::matchLevel1_CompleteFundementalTutorial},
    {AubrellPos::ShowMatchLevel1_TargetTutorial, GameEventLv1Fte02, &StorageFunnel::showMatchLevel1_TargetTutorial},
    {AubrellPos::FinishMatchLevel1_TargetTutorial, GameEventLv1Fte02Complete,
     &StorageFunnel::finishMatchLevel1_TargetTutorial},
    {AubrellPos::ShowMatchLevel1_StepTutorial, GameEventLv1Fte03, &StorageFunnel::showMatchLevel1_StepTutorial},
    {AubrellPos::FinishMatchLevel1_StepTutorial, GameEventLv1Fte03Complete,
     &StorageFunnel::finishMatchLevel1_StepTutorial},
    {AubrellPos::ShowMatchLevel2_CreateRocketTutorial, GameEventLv2FteCreateRocket,
     &StorageFunnel::showMatchLevel2_CreateRocketTutorial},
    {AubrellPos::MatchLevel2_CreatedRocket, GameEventLv2FteCreated, &StorageFunnel::matchLevel2_CreatedRocket},
    {AubrellPos::ShowMatchLevel2_UseRocketTutorial, GameEventLv2FteUseRocket,
     &StorageFunnel::showMatchLevel2_UseRocketTutorial},
    {AubrellPos::MatchLevel2_RocketUsed, GameEventLv2FteUsed, &StorageFunnel::matchLevel2_RocketUsed},
    {AubrellPos::ShowMatchLevel3_CreateBombTutorial, GameEventLv3FteCreateBomb,
     &StorageFunnel::showMatchLevel3_CreateBombTutorial},
    {AubrellPos::MatchLevel3_CreatedBomb, GameEventLv3FteCreated, &StorageFunnel::matchLevel3_CreatedBomb},
    {AubrellPos::ShowMatchLevel3_UseBombTutorial, GameEventLv3FteUseBomb,
     &StorageFunnel::showMatchLevel3_UseBombTutorial},
    {AubrellPos::MatchLevel3_BombUsed, GameEventLv3FteUsed, &StorageFunnel::matchLevel3_BombUsed},
    {AubrellPos::ShowMatchLevel4_CreateDiscoTutorial, GameEventLv4FteCreateDisco,
     &StorageFunnel::showMatchLevel4_CreateDiscoTutorial},
    {AubrellPos::MatchLevel4_CreatedDisco, GameEventLv4FteCreated, &StorageFunnel::matchLevel4_CreatedDisco},
    {AubrellPos::ShowMatchLevel4_UseDiscoTutorial, GameEventLv4FteUseDisco,
     &StorageFunnel::showMatchLevel4_UseDiscoTutorial},
    {AubrellPos::MatchLevel4_DiscoUsed, GameEventLv4FteUsed, &StorageFunnel::matchLevel4_DiscoUsed},
    {AubrellPos::ShowMatchLevel5_RocketAndDiscoTutorial, GameEventLv5FteRockectDisco,
     &StorageFunnel::showMatchLevel5_RocketAndDiscoTutorial},
    {AubrellPos::ShowMatchLevel5_RocketAndDiscoUsed, GameEventLv5FteUsed,
     &StorageFunnel::showMatchLevel5_RocketAndDiscoUsed},
    {AubrellPos::ShowBallObstacleTutorial, GameEventLv6BallTips, &StorageFunnel::showBallObstacleTutorial},
    {AubrellPos::ShowDuckObstacleTutorial, GameEventLv9TeddyTips, &StorageFunnel::showDuckObstacleTutorial},
    {AubrellPos::CompleteDuckObstacle, GameEventLv9TeddyTipsEnd, &StorageFunnel::completeDuckObstacle},
    {AubrellPos::ShowHammerTutorialStep1, GameEventLv10FteHammer01, &StorageFunnel::showHammerTutorialStep1},
    {AubrellPos::ShowHammerTutorialStep2, GameEventLv10FteHammer02, &StorageFunnel::showHammerTutorialStep2},
    {AubrellPos::ClickUseHammer, GameEventLv10FteHammerUse, &StorageFunnel::clickUseHammer},
    {AubrellPos::ShowUnlockTrolleyPanel, GameEventLv17TrolleyUnlock, &StorageFunnel::comeBackToTheHallAndGetFourMowers},
    {AubrellPos::CropperInstruction, GameEventLv13RakeTips, &StorageFunnel::showWeightInstructionTutorial},
    {AubrellPos::ShowLevel16GlassObstacleTutorial, GameEventLv16GlassTips,
     &StorageFunnel::showLevel15GlassObstacleTutorial},
    {AubrellPos::ShowUnlockRakePanel, GameEventLv13RakeUnlock, &StorageFunnel::comeBackToTheHallAndGetFourWeights},
    {AubrellPos::WeightInstruction, GameEventLv17TrolleyTips, &StorageFunnel::showMowerInstruction},
    {AubrellPos::ShowUnlockBlockBusterPanel, GameEventLv20BlockbusterUnlock,
     &StorageFunnel::comeBackToTheHallAndGetFourBombs},
    {AubrellPos::BlockBusterInstruction, GameEventLv20BlockbusterTips, &StorageFunnel::showBombInstructionTutorial},
    {AubrellPos::BoxInstruction, GameEventLv21Tips, &StorageFunnel::boxInstruction},
    {AubrellPos::BreadMachineInstruction, GameEventLv31Tips, &StorageFunnel::breadMachineInstruction},
    {AubrellPos::ColorfulBallInstruction, GameEventLv41Tips, &StorageFunnel::colorfulBallInstruction},
    {AubrellPos::LightInstruction, GameEventLv51Tips, &StorageFunnel::lightInstruction},
    {AubrellPos::BathingBubbleInstruction, GameEventLv61Tips, &StorageFunnel::bathingBubbleInstruction},
    {AubrellPos::ColorfulWoodenBoxInstruction, GameEventLv71Tips, &StorageFunnel::colorfulWoodenBoxInstruction},
    {AubrellPos::SmallPresentBoxInstruction, GameEventLv81Tips, &StorageFunnel::smallPresentBoxInstruction},
    {AubrellPos::BuildingBlocksInstruction, GameEventLv101Tips, &StorageFunnel::buildingBlocksInstruction},
    {AubrellPos::TeapotInstruction, GameEventLv121Tips, &StorageFunnel::teapotInstruction},
    {AubrellPos::IronFenceInstruction, GameEventLv141Tips, &StorageFunnel::ironFenceInstruction},
    {AubrellPos::BigPresentBoxInstruction, GameEventLv161Tips, &StorageFunnel::bigPresentBoxInstruction},
    {AubrellPos::UmbrellaInstruction, GameEventLv181Tips, &StorageFunnel::umbrellaInstruction},
};

} // namespace

// Callers may repeat a position freely. The first CropperInstruction logs GameEventLv13RakeTips
// and sets showWeightInstructionTutorial; the next one on that save finds the flag set and logs
// nothing.
void Reach(const AubrellPosData& pos)
{
    const auto step = std::ranges::find(kSteps, pos.m_Pos, &Step::position);
    // The end pointer lies one past the last row, so it must be ruled out before the row's members
    // are read.
    if (step == std::end(kSteps))
        return;
    // The arrow binds tighter than .*, so this is funnelData.*(step->sent). It has to stay a
    // reference, because the assignment at the end must reach the stored field and not a copy.
    Saved<bool>& sent = GameBase::mStorageDeco().commonData.funnelData.*step->sent;
    if (sent)
        return;

    std::vector<std::string> details;
    // The parameters' content is not read; their presence alone decides whether the level goes
    // along. If LevelInPlay gives 12, details holds "12"; without parameters it stays empty.
    if (!pos.m_Params.empty())
        details.push_back(std::to_string(GameTreasureMgr::Instance().LevelInPlay()));
    BIGameEvent::LogEvent(step->event, true, "", 0, details);
    // Set after the logging, so that an exception from LogEvent leaves the step open for the next
    // call.
    sent = true;
}

} // namespace lorimel::OnboardingFunnel
