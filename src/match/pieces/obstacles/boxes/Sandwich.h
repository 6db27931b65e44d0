#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/pieces/reactions/OncePerMove.h"

namespace lorimel {

/// A plain block of layers. Each blast takes one, and so does the first match beside it; a Box feels one every move.
class Sandwich : public IBlock, public Peelable {
    LORIMEL_DESCRIBE(Sandwich, IBlock, layerObjects_)

public:
    void Initialize() override;
    bool CanItContainChip() const override { return false; }
    void OnChangeLayer(int layer) override;

protected:
    OncePerMove matches_;
};

} // namespace lorimel
