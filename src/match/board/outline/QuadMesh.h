#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "match/board/kit/SortingLayerAndOrder.h"

namespace lorimel {

/// A flat mesh of separate quads, being put together.
class QuadMesh {
public:
    /// Each rectangle may run backwards along an axis, which mirrors it.
    void Add(Rect place, Rect uv, Rect uv2 = {}, int drawOrder = 0);

    /// Gives the quads to the object's MeshFilter, to be drawn by their order and, within one order, as added.
    /// Their corners stay in the order added.
    void ShowOn(SceneObject& object, std::string_view nameSuffix, const SortingLayerAndOrder& sorting) &&;

private:
    struct Quad {
        std::uint32_t firstCorner;
        int drawOrder;
    };

    MeshData data_{.submeshes = {{}}};
    std::vector<Quad> quads_;
};

inline Rect RectAround(Vec2 centre, Vec2 size)
{
    return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
}

} // namespace lorimel
