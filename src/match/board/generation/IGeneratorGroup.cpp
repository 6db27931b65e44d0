/*
 * Holds the candidates' name lookup and the draws that go beyond returning elementId: a weighted
 * colour, or a choice between open and closed.
 */
#include "match/board/generation/IGeneratorGroup.h"

#include "engine/core/Random.h"
#include "gamedata/tables/StoreManager.h"
#include "match/board/generation/ElementId.h"

namespace lorimel {

std::string IGeneratorGroup::GetName() const
{
    return StoreManager::Instance().GetMatchElementById(elementId)->name;
}

int EleColorWeightGroup::GenerateSingle()
{
    // Repeated calls cost nothing, as the shares are prepared once.
    Init();
    return ColoredElementId(elementId, InsistOnColor());
}

int EleLayerWeightGroup::GetLayerWeight() const
{
    const int total = OpenWeight + CloseWeight;
    // Without a positive total there is no range to draw from.
    if (total <= 0)
        return -1;
    return Random::Range(0, total) < OpenWeight ? 1 : 0;
}

} // namespace lorimel
