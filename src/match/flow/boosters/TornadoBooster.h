#pragma once

#include "match/flow/boosters/IMultipleUseBooster.h"

namespace lorimel {

/// Shuffles the board at a tap on any loose chip. It costs nothing, and is not on the bar.
class TornadoBooster final : public IMultipleUseBooster {
public:
    Routine Logic() override;

private:
    bool IsTarget(const Slot& slot) const override;
    void OnClick(const Handle<Slot>& slot) override;
};

} // namespace lorimel
