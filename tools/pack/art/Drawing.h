#pragma once

#include "pack/SourceTree.h"

#include <array>

namespace lorimel::pack {

/// One sprite, as an SVG document that stands on its own.
struct Drawing {
    const SourceFile* file = nullptr;
    std::string name;
    std::string svg;
    /// In pixels.
    int width = 0;
    int height = 0;
    /// Pixels per SVG unit.
    float scale = 1;
    /// Left, bottom, right and top, in SVG units.
    std::array<float, 4> border{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    /// Has a texture to itself.
    bool single = false;
    bool repeats = false;
};

} // namespace lorimel::pack
