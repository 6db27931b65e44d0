#pragma once

#include "pack/art/Drawing.h"

namespace lorimel::pack {

/// One texture, and where its drawings lie in it, counted from the top left.
struct AtlasPage {
    struct Cell {
        const Drawing* drawing;
        int left;
        int top;
    };

    int width = 0;
    int height = 0;
    /// The pixels kept free around each cell.
    int margin = 0;
    std::vector<Cell> cells;
};

/// Fits the drawings on as few pages as will hold them, those that may be kept at half size apart from the others; a
/// single drawing gets a page of its own size.
std::vector<AtlasPage> LayOutPages(const std::vector<const Drawing*>& drawings);

} // namespace lorimel::pack
