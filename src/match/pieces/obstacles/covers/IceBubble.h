#pragma once

#include "match/board/content/IChipModifier.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/pieces/obstacles/covers/OwnGoalOnly.h"

namespace lorimel {

/// Frost that rides on a chip. Each chip matched beside it breaks a layer; a blast takes chip and frost together. It is
/// never announced, so no goal can count it.
class IceBubble final : public IChipModifier, public Peelable, public OwnGoalOnly {
    LORIMEL_DESCRIBE(IceBubble, IChipModifier, layerObjects_)

public:
    void Initialize() override;
    int GetLayerCount() const override { return layer_; }
    void OnChangeLayer(int layer) override;

private:
    void OnChipDestroyed(const Handle<ISlotContent>& content);
};

} // namespace lorimel
