#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"

#include <optional>

namespace lorimel {

/// A texture's copy on the device. Its alpha is premultiplied, so that filtering brings no dark fringes.
class GlTexture final : public GlCopy<GlTexture> {
public:
    /// Brings the copy up to date and binds it to a texture unit.
    static void Bind(const Texture& texture, int unit);
    static GlTarget TargetOf(const RenderTexture& texture);
    /// The pixels as they are stored.
    static std::vector<Color32> Download(const RenderTexture& texture);

private:
    void Update(const Texture& texture);
    void UploadRows(const Texture& texture, int first, int end);

    GlObject name_{GlObject::Kind::Texture};
    std::optional<GlObject> framebuffer_;
    int width_ = 0;
    int height_ = 0;
};

/// Makes `texture` a render texture of this size, unless it already is.
RenderTexture& EnsureSize(AssetRef<RenderTexture>& texture, int width, int height);

} // namespace lorimel
