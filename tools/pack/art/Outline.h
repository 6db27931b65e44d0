#pragma once

#include "pack/art/Picture.h"

#include <array>

namespace lorimel::pack {

/// The part of a drawing outside which it is clear: a polygon around all that shows, less a polygon of clear pixels
/// in its middle where there is one, as a ring or a frame has. The software renderer blends every pixel that a shape
/// covers, so a large ring costs its whole square unless it is drawn as its outline.
struct Outline {
    /// From (0, 0) at the drawing's bottom left to (1, 1) at its top right.
    std::vector<std::array<float, 2>> points;
    /// Three points a triangle.
    std::vector<std::uint16_t> triangles;

    /// Empty when the drawing is small, or shows over most of its rectangle, which is then the cheaper shape.
    static Outline Of(const Picture& picture);
};

} // namespace lorimel::pack
