#pragma once

#include "engine/core/Color.h"
#include "engine/object/Asset.h"
#include "framework/render/CreateImageData.h"

#include <span>

namespace lorimel {

class Sprite;
class Texture;
struct TableMShapeDefine;

/// Paints the black shapes with which guides darken the screen and cut holes into the dark. A shape is a grid of cells,
/// whose outer corners are rounded off and whose inner corners are filled in.
class CreateSpriteRuntime {
public:
    enum class Corner { LeftTop, RightTop, LeftBottom, RightBottom };
    using Shape = std::vector<ShapeRow>;

    /// The grid is written "1,1|1,0", bottom row first; a cell that is no number throws. Both alphas stay 0.
    static CreateImageData ParseConfigToCreateImageData(const TableMShapeDefine& define);

    /// Empty for an unknown type or a missing picture; throws when the grid is smaller than the drawing needs.
    static AssetRef<Sprite> CreateSprite(const CreateImageData& data);

    /// The corners of a filled cell between two empty neighbours, and those of an empty one between two filled.
    static std::vector<Corner> CheckCutCorners(const Shape& shape, int x, int y);
    static std::vector<Corner> CheckAddCorners(const Shape& shape, int x, int y);

    /// Gives `destColor` to every pixel that is not transparent.
    static void CheckColorsAlpha(std::span<Color> colors, Color destColor);

private:
    /// The pixels of one cell, in rows from the bottom.
    struct Block {
        int width;
        int height;
        std::vector<Color> colors;
    };

    static AssetRef<Sprite> DrawBoxCollection(const CreateImageData& data);
    static AssetRef<Sprite> DrawBoxAndHalfCircle(const CreateImageData& data);
    static AssetRef<Sprite> DrawSpriteInWholeBox(const CreateImageData& data);

    static void GetColors(Block& block, const CreateImageData& data, int x, int y, float alpha, float radius);
    static void SetColorsAllAlpha(Block& block, float alpha);
    static void FixCorners(Block& block, const std::vector<Corner>& corners, float radius, float alpha);
    static AssetRef<Sprite> CreateSpriteFromTexture2D(const AssetRef<Texture>& texture);
};

} // namespace lorimel
