/*
 * Shuffles the board after a tap on a lit cell, and ends when no chip is falling any more.
 */
#include "match/flow/boosters/TornadoBooster.h"

#include "framework/events/EventBusManager.h"
#include "match/board/Slot.h"
#include "match/flow/boosters/BarBooster.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

bool TornadoBooster::IsTarget(const Slot& slot) const
{
    return !slot.Block() && IsPhysicalColor(slot.GetColor());
}

void TornadoBooster::OnClick(const Handle<Slot>& slot)
{
    // An unlit cell must not announce a launch, which would deselect the item on the bar and take
    // the tip away.
    if (!IsLit(slot))
        return;
    slot_ = slot;
    EventBusManager::Fire(EventManagerType::BoosterLaunch);
}

Routine TornadoBooster::Logic()
{
    constexpr Seconds kPause{0.1};

    co_yield PickTarget();
    if (IsCanceled())
        co_return;

    // BoosterAssistant::Run resets this mode once the routine has ended.
    BoosterAssistant::main->boosterMode = PlayingMode::Gravity;
    co_yield kPause;
    AdvanceGuide(BarBooster::kBombLevel);
    co_yield SessionInfo::current->rule->Shuffle(false);
    // Pausing before the first check gives the chips time to start falling.
    do
        co_yield kPause;
    while (Contains<IChip>([](const Handle<IChip>& chip) { return chip->falling; }));
}

} // namespace lorimel
