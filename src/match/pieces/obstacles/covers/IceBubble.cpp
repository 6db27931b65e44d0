/*
 * Listens for content about to be destroyed and loses a layer when that counts as a match beside
 * the chip it rides on. At layer 0 it lets go of the chip and marks the slots dirty.
 */
#include "match/pieces/obstacles/covers/IceBubble.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kCracks = MatchCue::Named("IceBubble.Cracks");
constexpr float kBurstSeconds = 1.5f;

} // namespace

void IceBubble::Initialize()
{
    IChipModifier::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(this, &IceBubble::OnChipDestroyed);
}

void IceBubble::OnChipDestroyed(const Handle<ISlotContent>& content)
{
    if (slotContent && IsAdjacentMatch(*slotContent, *content))
        OnChangeLayer(--layer_);
}

void IceBubble::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
    ShowBurst(kCracks, slotContent, kBurstSeconds);
    if (layer > 0)
        return;
    // The handle is emptied as the chip drops the frost, so later announcements find no chip here
    // and cannot take the count below 0.
    std::exchange(slotContent, {})->SetChipModifier({});
    Slot::dirty = true;
}

} // namespace lorimel
