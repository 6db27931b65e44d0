/*
 * Pops a balloon when a piece of its own colour is matched beside it; the hit asked for there
 * leads to the burst below.
 */
#include "match/pieces/chips/ColorBalloon.h"

#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {
namespace {

constexpr MatchCue kPop = MatchCue::Named("ColorBalloon.Pop");
constexpr float kPopSeconds = 2;

} // namespace

void ColorBalloon::Initialize()
{
    IChip::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Ignore, [this](ISlotContent& matched) {
        // The colour is read at the time of the match, so a later repaint counts. A matched piece
        // without a colour does nothing.
        if (matched.Colored() && matched.Colored()->GetColor() == color_)
            slot->HitAndScore();
    });
}

Routine ColorBalloon::Destroying()
{
    GuardDestroying([this] {
        PlayClip("LayerDown");
        // The colour's name ends the template's name, so each colour needs a template of its own.
        ShowBurst(kPop, slot, kPopSeconds, ColorName(color_));
    });
    co_return;
}

} // namespace lorimel
