/*
 * Lets a booster ask for its target: it lights the allowed cells, switches the controls to clicks
 * and polls until a lit cell is tapped or the booster is called off. Derived classes choose the
 * cells through IsTarget, and check IsCanceled afterwards, since PickTarget returns normally
 * either way.
 */
#include "match/flow/boosters/IMultipleUseBooster.h"

#include "engine/core/ScopeExit.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Slot.h"
#include "match/session/ControlAssistant.h"

namespace lorimel {

namespace {

constexpr Seconds kPollInterval{0.1};

void SetControlMode(ControlAssistant::ControlMode mode)
{
    if (ControlAssistant::main)
        ControlAssistant::main->ChangeMode(mode);
}

} // namespace

void IMultipleUseBooster::Initialize()
{
    canceled_ = false;
    slot_ = nullptr;
}

Routine IMultipleUseBooster::PickTarget()
{
    targets_ = Slot::ActiveSlots();
    std::erase_if(targets_, [this](const Handle<Slot>& slot) { return !IsTarget(*slot); });
    for (const Handle<Slot>& slot : targets_)
        slot->Highlight();

    SetControlMode(ControlAssistant::ControlMode::Click);
    // Runs however the routine ends, even if it is destroyed while waiting, so the controls do not
    // stay in click mode.
    const ScopeExit backToMatching{[] { SetControlMode(ControlAssistant::ControlMode::Regular); }};
    const Subscription taps =
        ControlAssistant::main->onClick.Subscribe([this](const Handle<Slot>& slot) { OnClick(slot); });
    // By default a tap on an unlit cell is stored in slot_ too, but the wait goes on until a lit
    // one replaces it.
    while (!canceled_ && !IsLit(slot_))
        co_yield kPollInterval;

    for (const Handle<Slot>& slot : targets_)
        slot->Unlight();
}

bool IMultipleUseBooster::IsLit(const Handle<Slot>& slot) const
{
    return slot && std::ranges::find(targets_, slot) != targets_.end();
}

void IMultipleUseBooster::AdvanceGuide(int level)
{
    // Step 0, selecting the booster on the bar, is passed in BoosterItem::Select.
    constexpr int kUseStep = 1;
    if (GuideManager::Instance().IsAt(level, kUseStep))
        GuideManager::Instance().NextGuide();
}

} // namespace lorimel
