#pragma once

#include "match/board/ItemColor.h"

#include <vector>

namespace lorimel {

/// Colours with their weights, and the draw among them.
class ColorWeights {
public:
    static constexpr int kDefaultWeight = 10;

    /// The first `colorCount` colours, all alike.
    void SetEven(int colorCount);

    /// Pads or cuts the lists to the colour count of the selected design.
    void ListToDictionary();

    /// Unknown when the draw falls beyond the colours' shares.
    ItemColor GenerateItemColor() const;

    /// The top of the colour's share of the draws from 0 to 1; 0 when it is never drawn.
    float ColorRatio(ItemColor color) const { return colorRatio_.at(static_cast<int>(color)); }

    std::vector<ItemColor> keys;
    /// The weight of each key.
    std::vector<int> values;

protected:
    /// Works out the shares, leaving `otherWeight` for something else. False when that was done before.
    bool Prepare(int otherWeight);

    /// Draws until it gets a colour. Weights that can give none give any of the level's colours.
    ItemColor InsistOnColor() const;
    bool CanDrawColor() const;

private:
    std::array<float, kPhysicalColors.size()> colorRatio_{};
    bool inited_ = false;
};

} // namespace lorimel
