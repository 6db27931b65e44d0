/// The rule by which pieces feel the matches beside them.
///
///     void Egg::Initialize()
///     {
///         IChip::Initialize();
///         ListenForAdjacentMatches(*this, WhenCaged::Ignore, [this](ISlotContent&) { slot->HitAndScore(); });
///     }
#pragma once

#include <functional>

namespace lorimel {

class ISlotContent;

/// Whether a piece in a cage still feels them. If it then hits its own cell, the cage takes the hit.
enum class WhenCaged { Ignore, Listen };

/// Whether a bomb that a tap sets off on its own counts as a matched chip. Only a stone feels it.
enum class WhenBomb { Ignore, Count };

/// Whether `destroyed` is a chip that was matched, and no stone nor (unless counted) a bomb, on or straight beside a
/// cell of `piece`.
bool IsAdjacentMatch(const ISlotContent& piece, const ISlotContent& destroyed, WhenBomb whenBomb = WhenBomb::Ignore);

/// Calls `onMatch` for each such chip, until the piece begins to be destroyed or is killed.
void ListenForAdjacentMatches(ISlotContent& piece, WhenCaged whenCaged, std::function<void(ISlotContent&)> onMatch,
                              WhenBomb whenBomb = WhenBomb::Ignore);

/// The commonest answer: each such chip hits the piece's cell.
void BreakAtAdjacentMatches(ISlotContent& piece, WhenCaged whenCaged);

} // namespace lorimel
