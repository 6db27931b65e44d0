/*
 * Draws a ribbon from recorded footprints. Each late update records the object's position and the
 * time; drawing turns the prints into pairs of corners, one on either side of the way, and joins
 * them with triangles. Taper and color follow from a print's age as a share of the lifetime.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace lorimel {

void TrailRenderer::OnDisable()
{
    // Forgetting the prints keeps a trail that is enabled again elsewhere from stretching back to
    // its old place.
    EffectRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate()
{
    footprints_.Record(Now(), Owner().Position(), time_);
}

void TrailRenderer::DrawEffect(DrawList& list, float alpha)
{
    // Kept from one drawing to the next, so that drawing allocates nothing once they have grown.
    thread_local std::vector<Footprints::Print> prints;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<std::uint32_t> indices;
    prints.clear();
    for (const Footprints::Print& print : footprints_.All()) {
        // Of neighbours at one position only the last stays: two equal points would give an end of
        // the ribbon no course, and so no side to widen towards.
        if (!prints.empty() && prints.back().position == print.position)
            prints.pop_back();
        prints.push_back(print);
    }
    if (prints.size() < 2 || time_ <= 0)
        return;

    const Vec3 view = list.GetCamera().Owner().Forward();
    const float halfWidth = width_ / 2 * glm::length(Vec3{EffectToWorld()[0]});
    const Rect uv = GetSprite() ? GetSprite()->Uv() : Rect{0, 0, 1, 1};
    vertices.clear();
    indices.clear();
    for (std::uint32_t i = 0; i < prints.size(); ++i) {
        const float along = Clamp01(static_cast<float>(Now() - prints[i].time) / time_);
        // From the previous point to the next, stopping at the ends: of three points, the first
        // takes 1 - 0, the middle 2 - 0, the last 2 - 1.
        const Vec3 course =
            prints[std::min<std::size_t>(i + 1, prints.size() - 1)].position - prints[std::max(i, 1u) - 1].position;
        const Vec3 side = Normalized(glm::cross(view, course)) * halfWidth * taper_.Evaluate(along);
        Color color = Lerp(StartColor(), EndColor(), along);
        color.a *= fade_.Evaluate(along) * alpha;
        vertices.push_back({prints[i].position - side, {uv.Center().x, uv.Min().y}, color});
        vertices.push_back({prints[i].position + side, {uv.Center().x, uv.Max().y}, color});
        // Point i owns corners 2i and 2i + 1. Point 1 adds triangles 0, 1, 3 and 0, 3, 2.
        if (i > 0)
            indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    list.AddTriangles(PaintWith(GetSprite()), vertices, indices);
}

} // namespace lorimel
