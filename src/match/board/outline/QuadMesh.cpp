/*
 * Gathers quads as four corners each and writes the triangle indices only when the mesh is shown,
 * so drawing order is free of corner order. ShowOn moves the corner data out, which is why it can
 * be called only on an expiring mesh.
 */
#include "match/board/outline/QuadMesh.h"

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace lorimel {

void QuadMesh::Add(Rect place, Rect uv, Rect uv2, int drawOrder)
{
    const auto first = static_cast<std::uint32_t>(data_.positions.size());
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        data_.positions.emplace_back(place.Min() + place.Size() * corner, 0);
        data_.uv.push_back(uv.Min() + uv.Size() * corner);
        data_.uv2.push_back(uv2.Min() + uv2.Size() * corner);
    }
    quads_.push_back({first, drawOrder});
}

void QuadMesh::ShowOn(SceneObject& object, std::string_view nameSuffix, const SortingLayerAndOrder& sorting) &&
{
    // `firstCorner` grows with each quad added, so as the second key it keeps equal draw orders in
    // sequence although the sort is not stable.
    std::ranges::sort(quads_, {}, [](const Quad& quad) { return std::pair{quad.drawOrder, quad.firstCorner}; });
    for (const Quad& quad : quads_) {
        // Two triangles that share the diagonal 1-2 and wind the same way; the numbers depend on
        // the corner order in Add.
        for (const std::uint32_t corner : {1, 0, 2, 2, 3, 1})
            data_.submeshes.front().push_back(quad.firstCorner + corner);
    }
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>(std::move(data_));
    mesh->SetName(object.Name() + std::string{nameSuffix});
    object.GetOrAddComponent<MeshFilter>()->SetMesh(mesh);
    sorting.ApplyTo(*object.GetOrAddComponent<MeshRenderer>());
}

} // namespace lorimel
