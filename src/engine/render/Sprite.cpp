/*
 * Places a pixel rectangle of a texture in texture coordinates and in world units, and reads its
 * alpha. The constructor guarantees a texture and a positive density, which the other methods rely
 * on without checking.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <stdexcept>

namespace lorimel {

Sprite::Sprite(AssetRef<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!texture_ || !(pixelsPerUnit > 0))
        throw std::invalid_argument("A sprite needs a texture and a positive number of pixels a unit");
}

// The null test lets a missing texture reach the other constructor's exception before its size is
// read.
Sprite::Sprite(const AssetRef<Texture>& texture)
    : Sprite(texture, texture ? Rect{0, 0, texture->Size().x, texture->Size().y} : Rect{})
{
}

Rect Sprite::Uv() const
{
    const Vec2 size = texture_->Size();
    return {rect_.x / size.x, rect_.y / size.y, rect_.width / size.x, rect_.height / size.y};
}

Rect Sprite::LocalRect() const
{
    // At 200 by 100 pixels, 100 a unit and a centred pivot, this gives {-1, -0.5, 2, 1}.
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

float Sprite::AlphaAt(Vec2 point) const
{
    const auto along = [](float start, float length, float share) {
        // The far edge falls on the last pixel: a share of 1 over 10 pixels gives 9, not 10.
        return static_cast<int>(start + std::max(0.0f, std::min(share * length, length - 1)));
    };
    return texture_->GetPixel(along(rect_.x, rect_.width, point.x), along(rect_.y, rect_.height, point.y)).a;
}

void Sprite::SetOutline(std::vector<Vec2> points, std::vector<std::uint32_t> triangles)
{
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, [&](auto index) { return index >= points.size(); }))
        throw std::invalid_argument("An outline's triangles must each name three of its points");
    outline_ = std::move(points);
    outlineTriangles_ = std::move(triangles);
}

} // namespace lorimel
