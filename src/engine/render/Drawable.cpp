/*
 * Turns a drawable's sorting settings and position into the key that orders it for a camera.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"

namespace lorimel {

void Drawable::SetSortingLayerName(std::string_view name)
{
    const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(name);
    if (!layer)
        throw std::invalid_argument("there is no sorting layer " + std::string{name});
    sortingLayer_ = *layer;
}

bool Drawable::IsSeenBy(const Camera& camera) const
{
    return camera.CullingMask().Contains(Owner().Layer());
}

Drawable::Place Drawable::PlaceFor(const Camera& camera) const
{
    // This is depth along the camera's z axis. Negated, 7 sorts as -7, ahead of 3. NaN would break
    // the ordering, so it counts as 0.
    const float distance = glm::dot(SortingPoint(), Vec3{camera.Owner().LocalToWorld()[2]});
    return {sortingLayer_, sortingOrder_, std::isnan(distance) ? 0 : -distance, SortingPath(), InstanceId()};
}

} // namespace lorimel
