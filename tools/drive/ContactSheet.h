#pragma once

#include "engine/core/Math.h"
#include "engine/object/Asset.h"
#include "engine/render/Color32.h"

#include <vector>

namespace lorimel {
class Texture;
}

namespace lorimel::drive {

/// Small copies of the screen, laid side by side in one picture, to look over many boards or rooms at once.
class ContactSheet {
public:
    /// Keeps the part of `screen` in `area`, given in fractions of its size from the bottom left, at a third of its
    /// size. Every picture of a sheet takes the size of its first.
    void Add(const Texture& screen, Rect area);

    /// The pictures in rows of `columns`, the first at the top left. The sheet is empty again afterwards.
    AssetRef<Texture> TakePicture(int columns);

    bool IsEmpty() const { return tiles_.empty(); }

private:
    struct Tile {
        int width = 0;
        int height = 0;
        /// In rows from the bottom, as a texture keeps them.
        std::vector<Color32> pixels;
    };

    static constexpr int kShrink = 3;
    static constexpr int kGap = 4;
    static constexpr Color32 kBackground{35, 57, 91};

    std::vector<Tile> tiles_;
};

} // namespace lorimel::drive
