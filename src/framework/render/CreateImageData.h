#pragma once

#include <string>
#include <vector>

namespace lorimel {

/// One row of a shape's grid; true is a filled cell.
struct ShapeRow {
    std::vector<bool> Row;
};

/// The order for one sprite of CreateSpriteRuntime.
struct CreateImageData {
    enum class ShapeType { BoxCollection = 1, BoxAndHalfCircle, SpriteIntoWholeBox };

    ShapeType Type{};

    /// Rows and columns of a BoxCollection; the pixel size of the box of a BoxAndHalfCircle.
    int ShapeHeight = 0;
    int ShapeWidth = 0;

    int TextureHeight = 0;
    int TextureWidth = 0;

    /// The ready-made sprite of a SpriteIntoWholeBox.
    std::string SpritePath;

    /// For the caller, who places the sprite.
    int ShapePosX = 0;
    int ShapePosY = 0;

    /// In pixels.
    float CornerRadius = 0;
    float ColorPartAlpha = 0;
    float EmptyPartAlpha = 0;

    /// From the bottom up.
    std::vector<ShapeRow> RowList;
};

} // namespace lorimel
