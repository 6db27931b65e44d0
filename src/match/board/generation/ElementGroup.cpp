/*
 * Draws a candidate by weight and lets it make the id. Init must come first to store the running
 * shares; the drawn index is remembered for GetGeneratorGroup.
 */
#include "match/board/generation/ElementGroup.h"

#include "engine/core/Random.h"
#include "match/board/generation/ElementId.h"

namespace lorimel {

void ElementGroup::Init()
{
    if (!shares_.empty())
        return;
    double total = 0;
    for (const auto& element : elements)
        total += element->ExtWeight;
    double sum = 0;
    for (const auto& element : elements) {
        sum += std::max(element->ExtWeight, 0);
        shares_.push_back(total > 0 ? static_cast<float>(sum / total) : 0);
    }
}

int ElementGroup::GenerateSinagle()
{
    const auto share = std::ranges::upper_bound(shares_, Random::Value());
    // Empty or all-zero shares end here, and drawn_ keeps its earlier value.
    if (share == shares_.end())
        return ColoredElementId(kSimpleChipId, ItemColor::Green);
    drawn_ = share - shares_.begin();
    return GetGeneratorGroup()->GenerateSingle();
}

} // namespace lorimel
