/*
 * Turns colour weights into running shares between 0 and 1 and draws against them. Prepare has to
 * run before a draw, since until then the shares are all 0. A draw takes the first colour whose
 * share top lies above a random value, and one beyond the last top is Unknown.
 */
#include "match/board/generation/ColorWeights.h"

#include "match/board/kit/Chance.h"
#include "match/board/level/LevelDesign.h"

namespace lorimel {
namespace {

std::span<const ItemColor> FirstColors(int count)
{
    // A negative count gives no colours, and one that is too large gives them all.
    return std::span{kPhysicalColors}.first(std::clamp<int>(count, 0, kPhysicalColors.size()));
}

} // namespace

void ColorWeights::SetEven(int colorCount)
{
    const auto colors = FirstColors(colorCount);
    keys.assign(colors.begin(), colors.end());
    values.assign(keys.size(), kDefaultWeight);
}

void ColorWeights::ListToDictionary()
{
    // Keys that came without a weight get 0 here and are never drawn; just the colours appended
    // below get kDefaultWeight.
    values.resize(keys.size());
    if (!LevelDesign::selected)
        return;
    const auto colors = FirstColors(LevelDesign::selected->colorCount);
    if (keys.size() >= colors.size()) {
        keys.resize(colors.size());
    } else {
        for (const ItemColor color : colors) {
            if (std::ranges::find(keys, color) == keys.end())
                keys.push_back(color);
        }
    }
    values.resize(keys.size(), kDefaultWeight);
}

bool ColorWeights::Prepare(int otherWeight)
{
    if (std::exchange(inited_, true))
        return false;
    ListToDictionary();

    std::map<ItemColor, int> weights;
    // If a colour is listed twice, its last weight counts.
    for (std::size_t i = 0; i < keys.size(); ++i)
        weights[keys[i]] = values[i];
    double total = otherWeight;
    for (const auto& [color, weight] : weights)
        total += weight;

    // Weights 10 and 30 with 10 for something else total 50: the tops are 0.2 and 0.8, and draws
    // from 0.8 up give no colour. A colour without weight keeps 0, which no draw falls below.
    double sum = 0;
    for (const ItemColor color : kPhysicalColors) {
        if (weights[color] > 0) {
            sum += weights[color];
            colorRatio_[static_cast<int>(color)] = static_cast<float>(sum / total);
        }
    }
    return true;
}

ItemColor ColorWeights::GenerateItemColor() const
{
    const float draw = Random::Value();
    const auto found = std::ranges::find_if(kPhysicalColors, [&](ItemColor color) { return ColorRatio(color) > draw; });
    return found == kPhysicalColors.end() ? ItemColor::Unknown : *found;
}

bool ColorWeights::CanDrawColor() const
{
    return std::ranges::max(colorRatio_) > 0;
}

ItemColor ColorWeights::InsistOnColor() const
{
    // With all shares at 0 the loop below would never end.
    if (!CanDrawColor())
        return GetRandom(FirstColors(LevelDesign::selected ? LevelDesign::selected->colorCount : 0));
    ItemColor color = GenerateItemColor();
    while (IsUnknown(color))
        color = GenerateItemColor();
    return color;
}

} // namespace lorimel
