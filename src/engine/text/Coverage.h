#pragma once

#include <cstdint>
#include <vector>

namespace lorimel {

/// How much of each pixel a glyph covers, in rows from the bottom.
struct Coverage {
    /// The bottom left pixel, counted from the pen.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    /// Nothing is covered outside the picture.
    std::uint8_t At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x];
    }

    /// The shape swollen by `radius` pixels all round. Unlike a stroked contour it has no holes at any thickness.
    Coverage Grown(float radius) const;
};

} // namespace lorimel
