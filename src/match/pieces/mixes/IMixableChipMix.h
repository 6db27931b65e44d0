#pragma once

#include "match/pieces/mixes/IChipMix.h"

namespace lorimel {

/// The mix of a colour bomb with another bomb. It leaves the work to the colour bomb.
class IMixableChipMix final : public IChipMix {
public:
    /// Throws when neither bomb is mixable.
    void Prepare(const Handle<IChip>& firstChip, const Handle<IChip>& secondChip,
                 const std::vector<Handle<Slot>>& combineSlots, const Handle<IChip>& clickChip) override;
    void mixSound() override;

private:
    /// Moved out, so that the cells that it holds are let go as soon as it ends or fails.
    Routine Destroying() override { return std::move(logic_); }

    Routine logic_;
};

} // namespace lorimel
