#pragma once

#include "match/session/bonus/CompleteBonus.h"

namespace lorimel {

class Slot;

/// A bonus that keeps the beat for a series of strikes, which are dealt through `Hit`. No level ends with it.
class AirstrikeBonus final : public CompleteBonus {
    LORIMEL_DESCRIBE(AirstrikeBonus, CompleteBonus, bombsCount)

public:
    Routine Logic() override;
    bool IsComplete() const override;

    /// Spends a move on a blast over the cell and the eight around it.
    void Hit(const Handle<Slot>& slot);

    int bombsCount = 8;
};

} // namespace lorimel
