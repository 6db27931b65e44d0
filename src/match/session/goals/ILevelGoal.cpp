/*
 * Holds what all goals share: making counters, sending icons to them and redrawing them. A derived
 * goal tallies a piece and calls FlyIcon or PrepareFlight; the icon's arrival calls Control, which
 * asks the goal's ShowValue to redraw each open counter. ShowRemaining then decides between a
 * number and the tick. Counters have to be subscribed before Control can reach them, whereas
 * landing places are set by Nominate.
 */
#include "match/session/goals/ILevelGoal.h"

#include "analytics/BIMatchLevel.h"
#include "engine/object/Scene.h"
#include "framework/events/EventBusManager.h"
#include "match/board/kit/KitUtils.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/session/DogAnimation.h"
#include "match/session/LevelScreen.h"
#include "match/session/bot/MovesConfig.h"
#include "match/session/goals/GoalIcon.h"
#include "match/session/goals/TargetCounter.h"

namespace lorimel {

std::string ILevelGoal::GetName(const std::type_info& goalClass)
{
    return NameFormat(PlainName(goalClass), {}, postfix);
}

ILevelGoal::Counters ILevelGoal::GetCurrentCounters(bool isTarget)
{
    const Handle<TargetCounter> counter = MakeCounter(goalInfo.goalId);
    if (isTarget)
        Nominate(targetCounter_, counter);
    return {counter};
}

ILevelGoal::Counters ILevelGoal::GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                                                    PreviewType type)
{
    // The number comes from the record passed in, as a template has no goalInfo of its own level
    // yet.
    const Handle<TargetCounter> counter = MakeCounter(info.goalId);
    switch (type) {
    case PreviewType::Target:
        counter->ShowValue(AmountIn(design, info));
        break;
    case PreviewType::Complete:
        counter->Complete();
        break;
    case PreviewType::Current:
        ShowValue(*counter);
        break;
    }
    return {counter};
}

void ILevelGoal::Control()
{
    // Handles of counters that are gone compare equal to null and are dropped before the loop uses
    // them.
    std::erase(counters_, nullptr);
    // The loop walks a copy, so code that ShowValue sets off may subscribe counters without
    // upsetting it. Finished counters are skipped, or their effect and sound would play again at
    // each refresh.
    for (const Handle<TargetCounter>& counter : Counters{counters_}) {
        if (!counter->IsComplete())
            ShowValue(*counter);
    }
}

float ILevelGoal::GetAssess(const Slot& slot, bool endStep) const
{
    const MovesConfig& weights = MovesConfig::Instance();
    // The extra weight for the end step applies just to cells that the goal wants. With weights of
    // 10 and 5, a wanted cell is worth 10, or 15 at the end step, and another cell 0.
    return Wants(slot) ? weights.destoryTarget + (endStep ? weights.endStepWeight : 0) : 0;
}

int ILevelGoal::AmountIn(const LevelDesign& design, const LevelGoalInfo& info) const
{
    return info[targetCount_parameter].Int();
}

void ILevelGoal::Credit(const ISlotContent& piece)
{
    LevelHelper::Instance().checkInvialeMove();
    if (piece.hitReason == HitReason::BombExplosion)
        ++BIMatchLevel::Info.totalBoostTarget;
}

std::string ILevelGoal::ProgressText(int collected, int move) const
{
    // Element 36 with 4 collected in move 7 gives {"id":36,"count":4,"move":7}.
    return fmt::format(R"({{"id":{},"count":{},"move":{}}})", goalInfo.goalId, collected, move);
}

Handle<TargetCounter> ILevelGoal::MakeCounter(int goalId)
{
    const Handle<TargetCounter> counter = Instantiate(counter_);
    counter->SetGoal(this);
    // Other kinds of counter have no element to show and get their icon elsewhere, as from
    // SetColor.
    if (const auto byElement = counter.As<TargetCounterIngredient>())
        byElement->ShowElement(goalId);
    return counter;
}

void ILevelGoal::ShowRemaining(TargetCounter& counter, int remaining, bool smile)
{
    // Zero and negative amounts both end in the tick, so a goal that collected too much still
    // completes.
    if (remaining > 0) {
        counter.ShowValue(remaining);
        return;
    }
    if (smile)
        EventBusManager::Fire(EventManagerType::DogAnimationChange, DogAnimation::smile);
    counter.Complete();
}

void ILevelGoal::Nominate(Handle<TargetCounter>& target, const Handle<TargetCounter>& counter)
{
    // The first counter keeps its role while it lives; one that is about to go is replaced by the
    // next nominee.
    if (!target || target->IsDoomed())
        target = counter;
}

Handle<CollectionEffect> ILevelGoal::PrepareFlight(Vec3 from, const Handle<TargetCounter>& to)
{
    // With no icon whose arrival could refresh the counters, they are refreshed here, and the
    // empty result tells the caller that nothing is left to do.
    if (!collectionEffect_ || !to) {
        Control();
        return {};
    }
    const Handle<CollectionEffect> icon = Content::Emit(collectionEffect_);
    // Parenting keeps the local pose and so may shift the icon in the world; the position is
    // therefore set afterwards.
    icon->Owner().SetParent(FieldAssistant::main->sceneFolder, Keep::LocalPose);
    icon->Owner().SetPosition(from);
    icon->targetPosition = LevelScreen::EffectPointOf(*to->nodeTarget);
    // This ties the number on the counter to the landing, not to the moment when the piece was
    // counted.
    icon->onReach.Add(this, &ILevelGoal::Control);
    return icon;
}

void ILevelGoal::FlyIcon(Vec3 from, const std::string& iconName, bool nameAlone)
{
    if (const Handle<CollectionEffect> icon = PrepareFlight(from, targetCounter_)) {
        icon->SetIcon(LoadGoalIcon(iconName, nameAlone));
        icon->Play();
    }
}

} // namespace lorimel
