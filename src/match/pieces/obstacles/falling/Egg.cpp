/*
 * Takes a piece from a whole shell at layer 2 to a coloured inside at layer 1 and then to nothing.
 * A match beside it sets the colour if there is none yet, and hits the cell only if the colours
 * agree. OnChangeLayer does the painting and the bursts.
 */
#include "match/pieces/obstacles/falling/Egg.h"

#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/color/PieceColors.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kCracks = MatchCue::Named("Egg.Cracks");
constexpr MatchCue kHatches = MatchCue::Named("Egg.Hatches");
constexpr float kCrackSeconds = 1;
constexpr float kHatchSeconds = 1.5f;

} // namespace

void Egg::Initialize()
{
    IChip::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Ignore,
                             [this](ISlotContent& matched) { OnAdjacentMatch(PieceColor(matched)); });
}

void Egg::OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info)
{
    Peelable::OnSetupByContentInfo(cell, info);
    // A level may start the egg already cracked. It then goes through the same change of layer to
    // get its paint.
    if (layer_ != 1)
        return;
    eggColor_ = info["color"].ItemColor;
    OnChangeLayer(layer_);
}

void Egg::OnAdjacentMatch(ItemColor matched)
{
    // The chips of one tap share a colour, so the first decides for them all.
    if (!matches_.Admit() || !IsPhysicalColor(matched))
        return;
    // Set before the hit, because OnChangeLayer paints with it. If blue cracks the shell, a later
    // red match fails the comparison below.
    if (IsUnknown(eggColor_))
        eggColor_ = matched;
    if (matched == eggColor_)
        slot->HitAndScore();
}

void Egg::OnChangeLayer(int layer)
{
    ShowLayer(layer);
    if (layer == 1) {
        // A blast can crack the shell before a match has set the colour, so it is settled here.
        eggColor_ = SettledColor(eggColor_);
        SetSpriteColor::PaintTree(Owner(), eggColor_);
        ShowBurst(kCracks, this, kCrackSeconds);
    } else if (layer == 0) {
        ShowBurst(kHatches, slot, kHatchSeconds, ColorName(eggColor_));
    }
}

Routine EggReaction::React()
{
    for (const auto& [position, cell] : Slot::allActive) {
        if (const Handle<Egg> egg = cell->GetCurrentContent().As<Egg>())
            egg->OnMoveEnded();
    }
    co_return;
}

} // namespace lorimel
