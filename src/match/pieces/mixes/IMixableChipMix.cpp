/*
 * Lets one of the two bombs run the mix: Prepare stores the routine that the chosen bomb returns,
 * and Destroying hands it out, so Prepare must come before Activate.
 */
#include "match/pieces/mixes/IMixableChipMix.h"

#include "framework/routines/TimeSheduler.h"
#include "gamedata/family/MatchCue.h"

namespace lorimel {
namespace {

constexpr MatchCue kPowerUp = MatchCue::Named("IMixableChipMix.PowerUp");
constexpr float kSoundDelay = 0.15f;

} // namespace

void IMixableChipMix::Prepare(const Handle<IChip>& firstChip, const Handle<IChip>& secondChip,
                              const std::vector<Handle<Slot>>& combineSlots, const Handle<IChip>& clickChip)
{
    const Handle<IMixable> first = firstChip.As<IMixable>();
    const Handle<IMixable> second = secondChip.As<IMixable>();
    if (!first && !second)
        throw std::invalid_argument{"IMixableChipMix: one of mixed chips must implement IMixable interface"};

    // The first bomb leads only if the second is not mixable or has a strictly lower priority; at
    // 2 against 2 the second leads. By the check above, `first` is set whenever `second` is not.
    if (!second || (first && first->GetMixingLogicPriority() > second->GetMixingLogicPriority()))
        logic_ = first->Mixing(secondChip, clickChip, combineSlots);
    else
        logic_ = second->Mixing(firstChip, clickChip, combineSlots);
}

void IMixableChipMix::mixSound()
{
    // The lambda captures nothing, so the delayed sound does not depend on the mix still being
    // there.
    TimeSheduler::Schedule(kSoundDelay, [] { kPowerUp.PlaySound(); });
}

} // namespace lorimel
