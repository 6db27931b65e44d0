/*
 * Shows a chosen part of a texture as one quad.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

std::optional<Vec2> RawImage::NativeSize() const
{
    // A mirrored part has a negative extent, so its absolute value gives the size.
    return texture_ ? std::optional{texture_->Size() * glm::abs(uvRect_.Size())} : std::nullopt;
}

void RawImage::BuildMesh(UiMesh& mesh, Rect rect, Color color)
{
    mesh.AddQuad(texture_, rect, uvRect_, color);
}

} // namespace lorimel
