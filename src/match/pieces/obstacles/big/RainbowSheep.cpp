#include "match/pieces/obstacles/big/RainbowSheep.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kShorn = MatchCue::Named("RainbowSheep.Shorn");
constexpr MatchCue kLeaves = MatchCue::Named("RainbowSheep.Leaves");
constexpr float kWoolSeconds = 1.5f;
/// Whatever looks its template has.
constexpr int kFleeces = 3;

} // namespace

void RainbowSheep::OnSetup(const Handle<Slot>& cell)
{
    BigBlock::OnSetup(cell);
    layer_ = kFleeces;
    ShowLayer(layer_);
}

int RainbowSheep::Hit(HitReason reason, const Handle<ILiveContent>& from, bool)
{
    // By its id, since a bomb is dead long before its blast has run out.
    const bool hasSource = from.Id() != Handle<ILiveContent>{}.Id();
    return IsBlast(reason) && hasSource && privBombs_.Admit(from) ? BigBlock::Hit(reason) : 0;
}

void RainbowSheep::OnChangeLayer(int layer)
{
    if (layer <= 1)
        (layer == 1 ? kShorn : kLeaves).PlaySound();
    ShowLayer(layer);
    // Under the anchor cell; the effect's own shape reaches to the middle of the four.
    ShowEffect(kShorn, slot, kWoolSeconds);
}

} // namespace lorimel
