#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace lorimel {

class Texture;

/// Shows a texture, or a part of one, such as a camera's picture or a download.
class RawImage final : public Graphic {
    LORIMEL_DESCRIBE(RawImage, Graphic, texture_, uvRect_)

public:
    const AssetRef<Texture>& GetTexture() const { return texture_; }
    void SetTexture(const AssetRef<Texture>& texture) { Change(texture_, texture); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { Change(uvRect_, uv); }

    std::optional<Vec2> NativeSize() const override;
    bool HasFixedShape() const override { return false; }

private:
    void BuildMesh(UiMesh& mesh, Rect rect, Color color) override;

    AssetRef<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace lorimel
