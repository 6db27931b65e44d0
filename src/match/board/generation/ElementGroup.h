#pragma once

#include "match/board/generation/IGeneratorGroup.h"
#include "match/board/kit/Cloned.h"

#include <optional>

namespace lorimel {

/// A weighted choice among elements, for the cells that a level leaves to chance.
class ElementGroup {
public:
    /// Prepares the draws, once.
    void Init();
    /// An element id; a green chip when there is nothing to draw.
    int GenerateSinagle();
    /// The candidate that the last draw chose.
    Checked<IGeneratorGroup> GetGeneratorGroup() const { return drawn_ ? elements.at(*drawn_).Get() : nullptr; }

    std::string GetName() const { return "ElementGroup_" + std::to_string(number); }

    int id = 0;
    int number = 0;
    std::vector<Cloned<IGeneratorGroup>> elements;

private:
    /// The top of each element's share of the draws from 0 to 1.
    std::vector<float> shares_;
    std::optional<std::size_t> drawn_;
};

} // namespace lorimel
