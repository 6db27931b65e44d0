#pragma once

#include "match/session/bonus/CompleteBonus.h"

#include <optional>
#include <vector>

namespace lorimel {

class IChip;
class Slot;

/// Each spare move flies to a plain chip as a spark and makes it a rocket or a bomb; then they all go off. When the
/// player skips it, the coins are awarded at once.
class BombsBonus final : public CompleteBonus {
    LORIMEL_DESCRIBE(BombsBonus, CompleteBonus, bombTypes)

public:
    Routine Logic() override;
    bool IsComplete() const override;

    /// With none there is no bonus.
    std::vector<Handle<IChip>> bombTypes;

private:
    static std::vector<Handle<Slot>> ChooseTargets(int moves);

    /// Spends the moves, and stops at once on a skip.
    Routine ConvertMoves();
    /// What a skip leaves of the bonus: its coins.
    static Routine AwardAtOnce();
    Routine SendSpark(Vec3 from, Handle<Slot> target);
    static void Convert(const Handle<Slot>& target);
};

} // namespace lorimel
