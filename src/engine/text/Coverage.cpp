#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace lorimel {

namespace {

constexpr int kFull = 255;

/// For each pixel around a centre, what to add to the centre's coverage to get its own.
std::vector<int> MakeBrush(float radius, int reach)
{
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            brush.push_back(static_cast<int>(std::lround((radius - std::hypot(x, y)) * kFull)));
    }
    return brush;
}

bool IsInterior(const Coverage& shape, int x, int y)
{
    return std::min({shape.At(x, y), shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1), shape.At(x, y + 1)}) ==
           kFull;
}

} // namespace

Coverage Coverage::Grown(float radius) const
{
    if (values.empty() || radius <= 0)
        return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> brush = MakeBrush(radius, reach);

    Coverage grown{left - reach, bottom - reach, width + 2 * reach, height + 2 * reach};
    grown.values.resize(grown.width * grown.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A partly covered pixel says how far inside it the edge runs, which is what keeps the result smooth.
            const int covered = At(x, y);
            if (IsInterior(*this, x, y)) {
                grown.values[(y + reach) * grown.width + x + reach] = kFull;
                continue;
            }
            for (int row = 0; covered > 0 && row < side; ++row) {
                std::uint8_t* target = &grown.values[(y + row) * grown.width + x];
                for (int column = 0; column < side; ++column)
                    target[column] = std::clamp<int>(covered + brush[row * side + column], target[column], kFull);
            }
        }
    }
    return grown;
}

} // namespace lorimel
