/*
 * Runs the course shared by the bar's boosters: pick a target, pay, then let the subclass's `Act`
 * do the work. A cancelled pick leaves before the payment, and `Act` begins only after the goods
 * are consumed and the guide is advanced.
 */
#include "match/flow/boosters/BarBooster.h"

#include "engine/particles/TrailRenderer.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/RestartConfig.h"

namespace lorimel {

Routine BarBooster::Logic()
{
    co_yield PickTarget();
    if (IsCanceled()) {
        EventBusManager::Fire(EventManagerType::BoosterCancle);
        co_return;
    }

    EventBusManager::Fire(EventManagerType::BoosterLaunch);
    MUserInfoManager::Instance().ConsumeGoods(goods_, 1, AubrellPos::UseItemInLevel);
    RestartConfig::RecordGameBoosterFunc(goods_);
    AdvanceGuide(guidedLevel_);
    co_yield Act();
}

bool BarBooster::IsTarget(const Slot& slot) const
{
    const Handle<ISlotContent> top = slot.GetCurrentContent();
    // An empty cell is refused, and a bomb is refused even if it has a colour.
    return top && !top->Bomb() && (IsPhysicalColor(slot.GetColor()) || top->Destroyable());
}

Handle<SceneObject> BarBooster::ShowEffectAt(MatchCue cue, Vec3 position, float seconds) const
{
    const Handle<SceneObject> effect = ShowEffect(cue, slot_->OwnerHandle(), seconds);
    if (effect) {
        effect->SetPosition(position);
        // Without this the trails would draw a streak from where the effect was created to its new
        // position.
        for (const Handle<TrailRenderer>& trail : effect->GetComponentsInChildren<TrailRenderer>())
            trail->Clear();
    }
    return effect;
}

void BarBooster::Strike(const Handle<Slot>& slot)
{
    slot->HitAndScore(HitReason::Booster, this);
}

} // namespace lorimel
