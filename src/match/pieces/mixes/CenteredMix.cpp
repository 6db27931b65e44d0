/*
 * Takes the centre, the score and the colour from the two bombs, and gives derived mixes a blast
 * by rings around that centre. Prepare must run first, since the rings are measured from the
 * position it stores.
 */
#include "match/pieces/mixes/CenteredMix.h"

#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/effects/ScoreEffect.h"

namespace lorimel {
namespace {

constexpr float kScoreScale = 2;

} // namespace

void CenteredMix::Prepare(const Handle<IChip>& firstChip, const Handle<IChip>& secondChip,
                          const std::vector<Handle<Slot>>&, const Handle<IChip>& clickChip)
{
    position_ = (clickChip ? clickChip : secondChip)->slot->position;
    // This adds to the template's own score, so a second call would count the rewards twice.
    score_ += firstChip->Destroyable()->DestroyReward() + secondChip->Destroyable()->DestroyReward();
    if (firstChip->Colored())
        color_ = firstChip->Colored()->GetColor();
}

bool CenteredMix::BlastRing(int ring, int (*measure)(int2, int2))
{
    // This tells of cells, not of damage: a cell where the blast hits nothing still counts, which
    // keeps a caller that stops at the first empty ring going.
    bool found = false;
    for (const Handle<Slot>& cell : Slot::ActiveSlots()) {
        if (measure(position_, cell->position) != ring)
            continue;
        BombChip::Blast(cell->position, this);
        found = true;
    }
    return found;
}

void CenteredMix::ShowScore() const
{
    ScoreEffect::ShowScore(FieldAssistant::SlotPosition(position_), score_, color_, kScoreScale);
}

} // namespace lorimel
