#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/pieces/reactions/OncePerMove.h"

namespace lorimel {

/// A falling obstacle that loses one layer a move to the matches beside it, and one to each blast.
class LayeredChip : public IChip, public Peelable {
    LORIMEL_DESCRIBE(LayeredChip, IChip, layerObjects_)

public:
    void Initialize() override;
    void OnMoveEnded() { matches_.Reset(); }

private:
    OncePerMove matches_;
};

} // namespace lorimel
