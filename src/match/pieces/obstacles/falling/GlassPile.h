#pragma once

#include "match/board/content/IChip.h"

namespace lorimel {

/// A bottle of soap that breaks at the first hit, and lays bubbles on its cell and the eight around it.
class GlassPile final : public IChip, public IDestroyable {
public:
    void Initialize() override;
    Routine Destroying() override;
    int DestroyReward() const override { return 3; }

private:
    void GeneratorGlass();
};

} // namespace lorimel
