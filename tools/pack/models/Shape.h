#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Describe.h"
#include "pack/models/Surface.h"

#include <optional>

namespace lorimel::pack {

/// What a model's node says about geometry: at most one of the shapes, and the numbers that refine it.
/// docs/content/models.md explains each.
struct Shape {
    LORIMEL_DESCRIBE(Shape, void, box, from, to, ball, cylinder, lathe, torus, tube, extrude, curtain, leaf, sheet,
                     round, puff, taper, smooth, sides, arc, radius, depth, folds, gather, bend, tiled, cell)

    /// Empty for a node that only groups others. Throws when the numbers make no shape.
    Surface Build() const;

    std::optional<Vec3> box;
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    std::optional<Vec3> ball;
    std::vector<float> cylinder;
    std::vector<Vec3> lathe;
    std::optional<Vec2> torus;
    std::vector<Vec3> tube;
    std::vector<Vec3> extrude;
    std::optional<Vec3> curtain;
    std::optional<Vec2> leaf;
    std::optional<Vec2> sheet;

    float round = 0.015f;
    float puff = 0;
    Vec2 taper{1, 1};
    bool smooth = false;
    /// 0 chooses by size.
    int sides = 0;
    float arc = 360;
    Vec2 radius{0.02f, 0.02f};
    float depth = 0.05f;
    float folds = 5;
    float gather = 0;
    float bend = 40;
    bool tiled = false;
    /// The longest step between vertices, which is how fine the baked shade can be.
    float cell = 0.3f;
};

} // namespace lorimel::pack
