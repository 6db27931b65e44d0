/*
 * Keeps one byte of coverage a pixel and makes colours from it on demand. The constructor hands
 * the base class a maker of readers that go through `ReadRows`, and `SetCoverage` drops the
 * colours made so far, as they no longer match the bytes.
 */
#include "engine/render/CoverageTexture.h"

#include <stdexcept>

namespace lorimel {

CoverageTexture::CoverageTexture(int width, int height, MemoryLedger::Owner owner)
    // Those who read its pixels as colours are given a copy, made when first asked for.
    : Texture(width, height,
              [this] {
                  // A new reader starts at row 0 and goes on where its last call ended: with a
                  // width of 4, a span of 8 pixels moves it up two rows. Spans must therefore hold
                  // whole rows.
                  return [this, row = 0](std::span<Color32> rows) mutable {
                      ReadRows(row, rows);
                      row += static_cast<int>(rows.size()) / Width();
                  };
              }),
      coverage_(static_cast<std::size_t>(width) * height),
      held_(owner, coverage_.size())
{
    CountAs(owner);
}

void CoverageTexture::SetCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> block)
{
    // Subtracting from the size, once x and y are known not to be negative, avoids the overflow
    // that x + width could bring.
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= Width() - x && height <= Height() - y;
    if (!fits || std::ssize(block) < width * height)
        throw std::out_of_range("The block does not fit the texture");

    for (int row = 0; row < height; ++row) {
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    coverage_.begin() + static_cast<std::ptrdiff_t>(y + row) * Width() + x);
    }
    // A copy as colours would be out of date.
    DropDecodedPixels();
    MarkPainted(y, y + height);
}

void CoverageTexture::ReadRows(int first, std::span<Color32> rows) const
{
    const auto from = coverage_.begin() + static_cast<std::ptrdiff_t>(first) * Width();
    std::transform(from, from + static_cast<std::ptrdiff_t>(rows.size()), rows.begin(),
                   [](std::uint8_t covered) { return Color32{255, 255, 255, covered}; });
}

} // namespace lorimel
