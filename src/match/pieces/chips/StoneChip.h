#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/PieceRoles.h"

namespace lorimel {

/// A rock that withstands some matches beside it and breaks at the next, or at once under a blast.
class StoneChip final : public IChip, public IDestroyable, public IGeneratedWithProbability {
public:
    void Initialize() override;

    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

private:
    void OnAdjacentMatch();

    /// The matches that it still withstands. A template may give another number as its `sign`.
    int destroyCount_ = 1;
};

} // namespace lorimel
