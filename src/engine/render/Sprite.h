#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace lorimel {

/// The edges of a sprite, in pixels, that keep their size when it is sliced.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A rectangle of a texture, with a pivot and a size in the world.
class Sprite final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `rect` is in pixels from the texture's bottom left; `pivot` runs from (0, 0) to (1, 1) across it.
    /// Art rasterised at twice its size has 200 pixels a unit.
    Sprite(AssetRef<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit,
           SpriteBorder border = {});
    /// The whole of a texture.
    explicit Sprite(const AssetRef<Texture>& texture);

    const AssetRef<Texture>& GetTexture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder Border() const { return border_; }
    bool HasBorder() const { return border_ != SpriteBorder{}; }

    /// The rectangle in texture coordinates.
    Rect Uv() const;
    /// In world units.
    Vec2 Size() const { return Vec2{rect_.width, rect_.height} / pixelsPerUnit_; }
    /// In canvas units, whatever the density of the art.
    Vec2 NativeSize() const { return Size() * kDefaultPixelsPerUnit; }
    /// The rectangle that it covers around its pivot, in world units.
    Rect LocalRect() const;
    /// The alpha at a point given from (0, 0) to (1, 1) across the sprite.
    float AlphaAt(Vec2 point) const;

    /// The part of the rectangle outside which it is clear, as points given from (0, 0) to (1, 1) across it, three
    /// of them a triangle. The software renderer blends every pixel that it covers, clear or not, so a ring or a glow
    /// is drawn as its outline. Empty for the whole rectangle.
    std::span<const Vec2> Outline() const { return outline_; }
    std::span<const std::uint32_t> OutlineTriangles() const { return outlineTriangles_; }
    void SetOutline(std::vector<Vec2> points, std::vector<std::uint32_t> triangles);

private:
    AssetRef<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
    std::vector<Vec2> outline_;
    std::vector<std::uint32_t> outlineTriangles_;
};

} // namespace lorimel
