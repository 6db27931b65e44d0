/*
 * Turns a shape's table row into a CreateImageData, and that into a sprite. A grid is painted cell
 * by cell: GetColors fills one block with a single alpha, asks the neighbouring cells which
 * corners to change, and has FixCorners repaint those with the opposite alpha. The finished block
 * is then copied into the texture. Columns count from the left and rows from the bottom, in the
 * grid as in the pixels.
 */
#include "framework/render/CreateSpriteRuntime.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "gamedata/tables/GuideTables.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

namespace {

using Corner = CreateSpriteRuntime::Corner;
using Shape = CreateSpriteRuntime::Shape;

/// All that lies beyond the grid is empty.
bool IsFilled(const Shape& shape, int x, int y)
{
    // The order of the tests matters: with no rows at all, the test of y fails before at(0) could
    // throw. Row 0 sets the width for the whole grid, so a shorter row above it makes at(x) throw.
    const bool inside = x >= 0 && y >= 0 && y < std::ssize(shape) && x < std::ssize(shape.at(0).Row);
    return inside && shape[y].Row.at(x);
}

// A corner counts when both cells that share an edge with it match `filled`; the diagonal cell is
// not looked at. In "1,1|1,0" the empty cell (1, 1) has filled cells to its left and below, so its
// LeftBottom is filled in. The filled cell (0, 0) has nothing to its left or below, so its
// LeftBottom is cut.
std::vector<Corner> CornersBetween(const Shape& shape, int x, int y, bool filled)
{
    const bool left = IsFilled(shape, x - 1, y) == filled;
    const bool up = IsFilled(shape, x, y + 1) == filled;
    const bool right = IsFilled(shape, x + 1, y) == filled;
    const bool down = IsFilled(shape, x, y - 1) == filled;

    std::vector<Corner> corners;
    if (left && up)
        corners.push_back(Corner::LeftTop);
    if (right && up)
        corners.push_back(Corner::RightTop);
    if (right && down)
        corners.push_back(Corner::RightBottom);
    if (left && down)
        corners.push_back(Corner::LeftBottom);
    return corners;
}

ShapeRow ParseRow(std::string_view text)
{
    ShapeRow row;
    for (const std::string& cell : Split(text, ',')) {
        const std::optional<int> value = ParseNumber<int>(cell);
        if (!value)
            throw std::invalid_argument("not a cell of a shape: " + cell);
        // Any number other than 0 makes a filled cell.
        row.Row.push_back(*value != 0);
    }
    return row;
}

} // namespace

CreateImageData CreateSpriteRuntime::ParseConfigToCreateImageData(const TableMShapeDefine& define)
{
    // The two alphas must be set before a shape is drawn from this, or each of its pixels would be
    // transparent.
    CreateImageData data;
    data.Type = CreateImageData::ShapeType{define.type};
    data.ShapeHeight = define.shapeHeight;
    data.ShapeWidth = define.shapeWidth;
    data.TextureHeight = define.textureHeight;
    data.TextureWidth = define.textureWidth;
    data.SpritePath = define.shapeSpritePath;
    data.ShapePosX = define.shapePosX;
    data.ShapePosY = define.shapePosY;
    data.CornerRadius = static_cast<float>(define.radius);
    if (!define.shapeData.empty()) {
        for (const std::string& row : Split(define.shapeData, '|'))
            data.RowList.push_back(ParseRow(row));
    }
    return data;
}

AssetRef<Sprite> CreateSpriteRuntime::CreateSprite(const CreateImageData& data)
{
    switch (data.Type) {
    case CreateImageData::ShapeType::BoxCollection:
        return DrawBoxCollection(data);
    case CreateImageData::ShapeType::BoxAndHalfCircle:
        return DrawBoxAndHalfCircle(data);
    case CreateImageData::ShapeType::SpriteIntoWholeBox:
        return DrawSpriteInWholeBox(data);
    }
    // Reached when the table's number matches no ShapeType, since the cast that made the value
    // does not check it.
    return {};
}

std::vector<Corner> CreateSpriteRuntime::CheckCutCorners(const Shape& shape, int x, int y)
{
    return CornersBetween(shape, x, y, false);
}

std::vector<Corner> CreateSpriteRuntime::CheckAddCorners(const Shape& shape, int x, int y)
{
    return CornersBetween(shape, x, y, true);
}

void CreateSpriteRuntime::CheckColorsAlpha(std::span<Color> colors, Color destColor)
{
    // The whole colour is replaced, alpha included, so a half-transparent pixel does not keep its
    // own alpha.
    std::ranges::replace_if(colors, [](Color color) { return !Approximately(color.a, 0); }, destColor);
}

AssetRef<Sprite> CreateSpriteRuntime::DrawBoxCollection(const CreateImageData& data)
{
    if (data.ShapeWidth < 1 || data.ShapeHeight < 1)
        throw std::invalid_argument("a shape needs at least one cell");

    const auto texture = MakeAsset<Texture>(data.TextureWidth, data.TextureHeight);
    // Whole-number division drops the remainder: 100 pixels over 3 cells give blocks of 33, and
    // the last pixel column is not written. The one block serves all cells, because GetColors
    // refills it completely each time.
    Block block{data.TextureWidth / data.ShapeWidth, data.TextureHeight / data.ShapeHeight, {}};
    for (int x = 0; x < data.ShapeWidth; ++x) {
        for (int y = 0; y < data.ShapeHeight; ++y) {
            // RowList must cover the declared height and width; at throws where it falls short.
            const float alpha = data.RowList.at(y).Row.at(x) ? data.ColorPartAlpha : data.EmptyPartAlpha;
            GetColors(block, data, x, y, alpha, data.CornerRadius);
            texture->SetPixels(x * block.width, y * block.height, block.width, block.height, block.colors);
        }
    }
    return CreateSpriteFromTexture2D(texture);
}

// The half disc takes the lowest ShapeWidth / 2 pixel rows and the box stands on it. With a width
// of 200 and a height of 120, the disc fills rows 0 to 99 and the box rows 100 to 219, so the
// texture must be at least 220 high. In the grid "1|1" the two cells touch, so the box is rounded
// only at its top and the disc only at its bottom.
AssetRef<Sprite> CreateSpriteRuntime::DrawBoxAndHalfCircle(const CreateImageData& data)
{
    if (data.RowList.size() < 2)
        throw std::out_of_range("a box on a half circle needs two rows");

    const auto texture = MakeAsset<Texture>(data.TextureWidth, data.TextureHeight);
    const int radius = data.ShapeWidth / 2;

    Block box{data.ShapeWidth, data.ShapeHeight, {}};
    GetColors(box, data, 0, 1, data.ColorPartAlpha, data.CornerRadius);
    texture->SetPixels(0, radius, box.width, box.height, box.colors);

    // Both lower corners are rounded by half the width, which leaves a half disc.
    Block halfCircle{data.ShapeWidth, radius, {}};
    GetColors(halfCircle, data, 0, 0, data.ColorPartAlpha, static_cast<float>(radius));
    texture->SetPixels(0, 0, halfCircle.width, halfCircle.height, halfCircle.colors);
    return CreateSpriteFromTexture2D(texture);
}

AssetRef<Sprite> CreateSpriteRuntime::DrawSpriteInWholeBox(const CreateImageData& data)
{
    return ResourcesManager::Instance().LoadResource<Sprite>(data.SpritePath);
}

void CreateSpriteRuntime::GetColors(Block& block, const CreateImageData& data, int x, int y, float alpha, float radius)
{
    SetColorsAllAlpha(block, alpha);
    // The alpha tells a filled cell from an empty one. If both alphas are equal, the choice of
    // branch does not show, because corners and block get the same value.
    if (Approximately(alpha, data.ColorPartAlpha))
        FixCorners(block, CheckCutCorners(data.RowList, x, y), radius, data.EmptyPartAlpha);
    else
        FixCorners(block, CheckAddCorners(data.RowList, x, y), radius, data.ColorPartAlpha);
}

void CreateSpriteRuntime::SetColorsAllAlpha(Block& block, float alpha)
{
    block.colors.assign(static_cast<std::size_t>(block.width) * block.height, Color::Black().WithAlpha(alpha));
}

// Repaints the pixels outside an arc whose centre lies `radius` pixels in from both edges. A pixel
// is kept when its middle is within radius - 1 of that centre. With radius 4, pixel (1, 1) is
// about 3.54 away and is repainted, while (2, 2) is about 2.12 away and stays.
void CreateSpriteRuntime::FixCorners(Block& block, const std::vector<Corner>& corners, float radius, float alpha)
{
    for (const Corner corner : corners) {
        const bool left = corner == Corner::LeftTop || corner == Corner::LeftBottom;
        const bool bottom = corner == Corner::LeftBottom || corner == Corner::RightBottom;
        // Below 1, only the bottom left corner can change: a radius of 0.5 rounds up to one pixel
        // there, and 0 reaches none.
        if (radius < 1 && corner != Corner::LeftBottom)
            continue;

        // Counted inwards from the corner. The top left one reaches a column further than the others.
        const int nearReach = CeilToInt(radius);
        const int farReach = FloorToInt(radius);
        // With radius 4 the top left corner spans 5 columns and 4 rows. The fifth column adds one
        // repainted pixel, in the topmost row.
        const int leftReach = bottom ? nearReach : farReach + 1;
        // The limits keep the index below inside the block when a cell is smaller than the radius.
        const int columns = std::min(left ? leftReach : farReach, block.width);
        const int rows = std::min(bottom ? nearReach : farReach, block.height);

        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (glm::distance(Vec2{column, row} + 0.5f, Vec2{radius}) <= radius - 1)
                    continue;
                // Mirrors the corner's own count into the block: in a block 10 wide, column 0 of a
                // right corner is x = 9.
                const int x = left ? column : block.width - 1 - column;
                const int y = bottom ? row : block.height - 1 - row;
                block.colors[y * block.width + x].a = alpha;
            }
        }
    }
}

AssetRef<Sprite> CreateSpriteRuntime::CreateSpriteFromTexture2D(const AssetRef<Texture>& texture)
{
    // Clamping keeps filtering at the border from mixing in pixels of the opposite edge.
    texture->SetWrap(WrapMode::Clamp);
    return MakeAsset<Sprite>(texture);
}

} // namespace lorimel
