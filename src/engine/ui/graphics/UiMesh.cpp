/*
 * Collects quads in one vertex list and notes in runs which stretch of it uses which texture.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

void UiMesh::Clear()
{
    vertices_.clear();
    runs_.clear();
}

void UiMesh::AddQuad(const AssetRef<Texture>& texture, const std::array<Vertex, 4>& corners)
{
    // Only neighbours share a run, which keeps the painting order: textures A, B, A give three
    // runs. The run's start is read before the new vertices go in.
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, vertices_.size()});
    runs_.back().count += corners.size();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void UiMesh::AddQuad(const AssetRef<Texture>& texture, Rect rect, Rect uv, Color32 color)
{
    const auto corner = [&](float x, float y) { return VertexAt({x, y}, rect, uv, color); };
    if (!rect.IsEmpty())
        AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

Vertex VertexAt(Vec2 point, Rect rect, Rect uv, Color32 color)
{
    return {Vec3{rect.Min() + rect.Size() * point, 0}, uv.Min() + uv.Size() * point, color};
}

} // namespace lorimel
