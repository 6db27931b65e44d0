#pragma once

#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

class Sprite;

/// The ways of spreading a sprite, or plain colour when there is none, over a rectangle.
class ImageShapes {
public:
    ImageShapes(const Sprite* sprite, Rect rect, Color32 color = {});

    /// Makes the sprite's borders keep their size, times `scale`, as far as they fit.
    void Slice(float scale);

    /// The part of the rectangle inside `visible`, which runs from (0, 0) to (1, 1) across it.
    void AddStretched(UiMesh& mesh, Rect visible, bool withCenter) const;
    void AddTiled(UiMesh& mesh, Vec2 tileSize) const;

    /// Angles are clockwise from the top; a negative sweep runs the other way.
    void AddSector(UiMesh& mesh, float startDegrees, float sweepDegrees) const;

    /// The place on the sprite, from (0, 0) to (1, 1), that shows at a point of the rectangle.
    Vec2 SpritePointAt(Vec2 localPoint) const;

private:
    /// The lines that cut an axis in three: in the rectangle, and across the sprite from 0 to 1.
    struct Cuts {
        std::array<float, 4> local;
        std::array<float, 4> sprite;

        float SpriteAt(float position) const;
        float SpriteAt(float position, int cell) const;
    };

    Rect UvOf(Vec2 min, Vec2 max) const;

    const Sprite* sprite_;
    AssetRef<Texture> texture_;
    Rect rect_;
    Rect uv_;
    Color32 color_;
    std::array<Cuts, 2> cuts_;
};

} // namespace lorimel
