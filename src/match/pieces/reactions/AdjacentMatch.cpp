/*
 * Decides whether a destroyed chip touches a piece, and calls the piece back when it does.
 * BreakAtAdjacentMatches builds on ListenForAdjacentMatches, whose listener filters the board-wide
 * destroy signal through IsAdjacentMatch.
 */
#include "match/pieces/reactions/AdjacentMatch.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/chips/StoneChip.h"

namespace lorimel {
namespace {

bool IsMatchedChip(const ISlotContent& content, WhenBomb whenBomb)
{
    return content.hitReason == HitReason::Matching && (whenBomb == WhenBomb::Count || !content.Bomb()) &&
           dynamic_cast<const IChip*>(&content) && !dynamic_cast<const StoneChip*>(&content);
}

/// A killed piece lingers until the end of the frame, but has left the registry.
bool IsKilled(ISlotContent& piece)
{
    return std::ranges::find(ILiveContent::all, Handle<ILiveContent>{&piece}) == ILiveContent::all.end();
}

} // namespace

bool IsAdjacentMatch(const ISlotContent& piece, const ISlotContent& destroyed, WhenBomb whenBomb)
{
    if (&piece == &destroyed || !piece.slot || !destroyed.slot || !IsMatchedChip(destroyed, whenBomb))
        return false;
    // Distance 0 is the piece's own cell and 1 a direct neighbour. A big piece is also tried at
    // its colonies, but answers once per chip however many of its cells touch it.
    const auto touches = [&](const Handle<Slot>& cell) {
        return cell && cell->position.FourSideDistanceTo(destroyed.slot->position) <= 1;
    };
    return touches(piece.slot) || (piece.IsBig() && std::ranges::any_of(piece.slot->Colonies(), touches));
}

void ListenForAdjacentMatches(ISlotContent& piece, WhenCaged whenCaged, std::function<void(ISlotContent&)> onMatch,
                              WhenBomb whenBomb)
{
    Project::onSlotContentPrepareToDestroy.Add(
        &piece, [&piece, whenCaged, whenBomb, onMatch = std::move(onMatch)](const Handle<ISlotContent>& destroyed) {
            // The null test must precede the dereference, and IsAdjacentMatch also proves that
            // piece.slot is set, on which the cage test below relies. The search of the registry
            // comes last.
            if (!destroyed || piece.IsDestroying() || !IsAdjacentMatch(piece, *destroyed, whenBomb) || IsKilled(piece))
                return;
            if (whenCaged == WhenCaged::Listen || !piece.slot->Cage())
                onMatch(*destroyed);
        });
}

void BreakAtAdjacentMatches(ISlotContent& piece, WhenCaged whenCaged)
{
    ListenForAdjacentMatches(piece, whenCaged, [&piece](ISlotContent&) { piece.slot->HitAndScore(); });
}

} // namespace lorimel
