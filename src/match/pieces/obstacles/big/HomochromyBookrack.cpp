/*
 * Lets a rack lose a book to a match of its colour or to another hit, with `hits_` as the gate
 * that both ways share. A match goes through the cell's own hit, which comes back to Hit unless a
 * cage takes it.
 */
#include "match/pieces/obstacles/big/HomochromyBookrack.h"

#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kBookLifts = MatchCue::Named("HomochromyBookrack.BookLifts");

} // namespace

HomochromyBookrack::HomochromyBookrack() : ShelfBlock(kBookLifts) {}

void HomochromyBookrack::Initialize()
{
    ShelfBlock::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent& matched) {
        // The gate is only looked at here. Admitting before the cell is hit would make Hit refuse
        // this very match.
        if (PieceColor(matched) != color_ || hits_.HasSeen())
            return;
        slot->HitAndScore();
        // The move's hit is spent even if a cage took it.
        hits_.Admit();
    });
}

void HomochromyBookrack::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    OnSetup(cell);
    // Both counts start equal, and cannot exceed the number of looks.
    layer_ = totalLayer_ = ReadCount(info, "BookCount", GetLayerCount());
    Repaint(this, info["color"].ItemColor);
    LayOut();
}

int HomochromyBookrack::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    // The layer is tested first, so an empty rack does not use up the gate. With 5 books at the
    // start and 3 left, the index taken is 5 - 3 = 2.
    return layer_ > 0 && hits_.Admit() ? Take(totalLayer_ - layer_, color_, reason) : 0;
}

} // namespace lorimel
