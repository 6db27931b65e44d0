#pragma once

#include "engine/render/Texture.h"

namespace lorimel {

/// A white picture whose alpha says how much of each pixel a shape covers, as the glyphs' picture is. It keeps one
/// byte a pixel, a quarter of what a picture of colours takes, and is painted through `SetCoverage` alone.
class CoverageTexture final : public Texture {
public:
    /// Nothing covered. Its bytes count as `owner`'s.
    CoverageTexture(int width, int height, MemoryLedger::Owner owner);

    /// Paints a block given in rows from the bottom. Throws unless it fits inside the picture.
    void SetCoverage(int x, int y, int width, int height, std::span<const std::uint8_t> block);
    /// Fills `rows` with whole rows from the row `first` up, as white pixels of their coverage.
    void ReadRows(int first, std::span<Color32> rows) const;

    /// Its pixels are only ever where it keeps them.
    bool CanDecodeAgain() const override { return false; }
    bool IsCoverage() const override { return true; }

private:
    std::vector<std::uint8_t> coverage_;
    MemoryLedger::Share held_;
};

} // namespace lorimel
