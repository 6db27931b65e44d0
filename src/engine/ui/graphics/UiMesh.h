#pragma once

#include "engine/render/DrawList.h"

#include <array>

namespace lorimel {

/// A graphic's shape in its object's space: quads of four vertices each, from the bottom left and clockwise.
class UiMesh {
public:
    /// Consecutive vertices with one texture.
    struct Run {
        AssetRef<Texture> texture;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Clear();
    void AddQuad(const AssetRef<Texture>& texture, const std::array<Vertex, 4>& corners);
    void AddQuad(const AssetRef<Texture>& texture, Rect rect, Rect uv, Color32 color);

    std::span<Vertex> Vertices() { return vertices_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Run> Runs() const { return runs_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

/// The vertex at `point` of a rectangle, given from (0, 0) to (1, 1) across it.
Vertex VertexAt(Vec2 point, Rect rect, Rect uv, Color32 color);

} // namespace lorimel
