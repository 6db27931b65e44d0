#pragma once

#include "match/board/content/IChip.h"

namespace lorimel {

/// The combined explosion of two bombs. The tap rule prepares one and activates it; the level then waits until the
/// mix has run and killed itself, which it does even when it fails.
class IChipMix : public ILiveContent {
public:
    /// The bombs have been killed by now, and are gone by the next frame: read what is needed, and keep none of them.
    virtual void Prepare(const Handle<IChip>& firstChip, const Handle<IChip>& secondChip,
                         const std::vector<Handle<Slot>>& combineSlots, const Handle<IChip>& clickChip) = 0;

    void Activate() { StartRoutine(Process()); }

    /// For a rule that leaves the opening of a mix to the mix itself. The tap rule does not.
    virtual void mixSound() {}
    virtual void OnCreateDestroyingEffect(const Handle<IEffect>& effect) {}
    virtual Routine MixAnimation();

protected:
    virtual Routine Destroying() = 0;

private:
    Routine Process();
};

} // namespace lorimel
