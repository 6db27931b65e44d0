#pragma once

#include "match/board/content/ICage.h"

namespace lorimel {

/// Bars over a cell. They take the first hit, or the first match beside them, for whatever they hold.
class IronCage final : public ICage, public IDestroyable {
public:
    void Initialize() override;
    bool CanItContainChip() const override { return true; }
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

private:
    void OnStart() override;
};

} // namespace lorimel
