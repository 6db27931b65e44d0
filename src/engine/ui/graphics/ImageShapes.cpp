/*
 * Spreads a sprite over a rectangle as quads. Two cut lines on each axis make a grid of nine
 * cells, which links places in the rectangle to places on the sprite. Slice, if wanted, must come
 * before AddStretched or SpritePointAt, which read those cuts. Tiles and sectors ignore the cuts
 * and map the sprite directly.
 */
#include "engine/ui/graphics/ImageShapes.h"

#include "engine/render/Sprite.h"

namespace lorimel {

namespace {

constexpr float kQuarterTurn = 90;
constexpr int kMostTilesPerAxis = 128;

/// Where a ray from the middle leaves the unit square.
Vec2 RimPoint(float degrees)
{
    // Sine goes to x and cosine to y, so 0 is the top and angles run clockwise. Dividing by the
    // larger part reaches the rim: 0 gives (0.5, 1), 45 gives the corner (1, 1) and 90 gives (1,
    // 0.5).
    const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    return Vec2{0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

ImageShapes::ImageShapes(const Sprite* sprite, Rect rect, Color32 color)
    : sprite_(sprite),
      texture_(sprite ? sprite->GetTexture() : nullptr),
      rect_(rect),
      uv_(sprite ? sprite->Uv() : Rect{0, 0, 1, 1}),
      color_(color)
{
    // Until sliced, the outer cells are empty and the middle one holds the whole sprite.
    for (const int axis : {0, 1})
        cuts_[axis] = {{rect.Min()[axis], rect.Min()[axis], rect.Max()[axis], rect.Max()[axis]}, {0, 0, 1, 1}};
}

// Needs a sprite, and may run only once per object, as it moves the cut lines from where they
// stand.
void ImageShapes::Slice(float scale)
{
    const SpriteBorder border = sprite_->Border();
    const Vec2 low = Vec2{border.left, border.bottom} / sprite_->TextureRect().Size();
    const Vec2 high = Vec2{border.right, border.top} / sprite_->TextureRect().Size();

    // Both axes shrink together, so that round corners stay round.
    Vec2 size = sprite_->NativeSize() * scale;
    // Borders of 30 and 30 in a width of 30 halve the size, so they become 15 each and just meet.
    // The second axis is tested with the size already reduced by the first.
    for (const int axis : {0, 1}) {
        if (const float borders = (low + high)[axis] * size[axis]; borders > rect_.Size()[axis])
            size *= rect_.Size()[axis] / borders;
    }
    for (const int axis : {0, 1}) {
        cuts_[axis].local[1] += low[axis] * size[axis];
        cuts_[axis].local[2] -= high[axis] * size[axis];
        cuts_[axis].sprite = {0, low[axis], 1 - high[axis], 1};
    }
}

void ImageShapes::AddStretched(UiMesh& mesh, Rect visible, bool withCenter) const
{
    const Rect window =
        Rect::FromCorners(rect_.Min() + rect_.Size() * visible.Min(), rect_.Min() + rect_.Size() * visible.Max());
    const auto& [xs, ys] = cuts_;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Neighbours take their shared edge from the same numbers, or a seam could open between them.
            const Vec2 min = glm::max(Vec2{xs.local[column], ys.local[row]}, window.Min());
            const Vec2 max = glm::min(Vec2{xs.local[column + 1], ys.local[row + 1]}, window.Max());
            // Skips empty cells and those outside the window. With cuts at 0, 20, 80 and 100 and a
            // window ending at 50, the last column would run from 80 to 50 and is left out.
            if (min.x >= max.x || min.y >= max.y || (row == 1 && column == 1 && !withCenter))
                continue;
            const auto corner = [&](float x, float y) {
                // The cell is given, not looked up: the far edge of an unsliced axis would
                // otherwise fall in the last cell, which has no width to measure by.
                const Vec2 point{xs.SpriteAt(x, column), ys.SpriteAt(y, row)};
                return Vertex{{x, y, 0}, uv_.Min() + uv_.Size() * point, color_};
            };
            mesh.AddQuad(texture_,
                         {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)});
        }
    }
}

void ImageShapes::AddTiled(UiMesh& mesh, Vec2 tileSize) const
{
    // Bounds the number of quads, and keeps the steps below from being zero: a width of 1000 with
    // tiles of 5 gets tiles of about 7.8.
    tileSize = glm::max(tileSize, rect_.Size() / float{kMostTilesPerAxis});
    // Half a pixel in, or each tile would fade into what lies beside it in the atlas.
    const Vec2 inset = 0.5f / sprite_->TextureRect().Size();
    for (float y = 0; y < rect_.height; y += tileSize.y) {
        for (float x = 0; x < rect_.width; x += tileSize.x) {
            // The last tile is cropped, not squeezed: in a width of 250, tiles of 100 leave 50 for
            // the third, which shows half the sprite.
            const Vec2 size = glm::min(tileSize, rect_.Size() - Vec2{x, y});
            const Rect uv = UvOf(inset, inset + (1.0f - 2.0f * inset) * size / tileSize);
            mesh.AddQuad(texture_, {rect_.x + x, rect_.y + y, size.x, size.y}, uv, color_);
        }
    }
}

void ImageShapes::AddSector(UiMesh& mesh, float startDegrees, float sweepDegrees) const
{
    const Vertex middle = VertexAt(Vec2{0.5f}, rect_, uv_, color_);
    // A negative sweep is turned into the same range walked forwards, so the triangles keep one
    // winding.
    const float end = std::max(startDegrees, startDegrees + sweepDegrees);
    for (float from = std::min(startDegrees, startDegrees + sweepDegrees); from < end;) {
        // Pieces end at the square's corners, at 45, 135 and so on, because a straight edge across
        // a corner would cut it off. A sweep from 0 to 90 gives 0 to 45 and 45 to 90.
        const float nextCorner = (std::floor(from / kQuarterTurn + 0.5f) + 0.5f) * kQuarterTurn;
        // If rounding gives a corner that is not ahead, the next one is taken, so the loop always
        // advances.
        const float to = std::min(nextCorner > from ? nextCorner : nextCorner + kQuarterTurn, end);
        // The middle is used twice, which makes the quad a triangle.
        mesh.AddQuad(texture_, {middle, VertexAt(RimPoint(from), rect_, uv_, color_),
                                VertexAt(RimPoint(to), rect_, uv_, color_), middle});
        from = to;
    }
}

Vec2 ImageShapes::SpritePointAt(Vec2 localPoint) const
{
    return {cuts_[0].SpriteAt(localPoint.x), cuts_[1].SpriteAt(localPoint.y)};
}

float ImageShapes::Cuts::SpriteAt(float position) const
{
    return SpriteAt(position, position < local[1] ? 0 : position < local[2] ? 1 : 2);
}

float ImageShapes::Cuts::SpriteAt(float position, int cell) const
{
    return Lerp(sprite[cell], sprite[cell + 1], InverseLerp(local[cell], local[cell + 1], position));
}

Rect ImageShapes::UvOf(Vec2 min, Vec2 max) const
{
    return Rect::FromCorners(uv_.Min() + uv_.Size() * min, uv_.Min() + uv_.Size() * max);
}

} // namespace lorimel
