#pragma once

#include "match/board/content/IChip.h"

namespace lorimel {

/// Breaks at the first hit, and leaves its honey in the cell.
class HoneyPot final : public IChip, public IDestroyable {
public:
    void Initialize() override;
    Routine Destroying() override;
    int DestroyReward() const override { return 3; }
};

} // namespace lorimel
