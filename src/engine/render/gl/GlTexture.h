#pragma once

#include "engine/core/Immortal.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"

#include <optional>

#include <set>

namespace lorimel {

/// A texture's copy on the device. Its alpha is premultiplied, so that filtering brings no dark fringes.
class GlTexture final : public GlCopy<GlTexture> {
public:
    /// Brings the copy up to date and binds it to a texture unit.
    static void Bind(const Texture& texture, int unit);
    static GlTarget TargetOf(const RenderTexture& texture);
    /// The pixels as they are stored.
    static std::vector<Color32> Download(const RenderTexture& texture);

    /// While the pictures that can be decoded again take more than their share of the device, this frees those that
    /// have gone unused for longest. To be called between frames.
    static void EvictIdle();

    GlTexture() { All().insert(this); }
    ~GlTexture() override { All().erase(this); }

private:
    static std::set<GlTexture*>& All() { return Immortal<std::set<GlTexture*>>(); }

    /// 1 for a half-size copy, 0 for a whole one.
    static int ShrinkFor(const Texture& texture);

    void Update(const Texture& texture);
    void UploadRows(const Texture& texture, int first, int end);

    GlObject name_{GlObject::Kind::Texture};
    std::optional<GlObject> framebuffer_;
    int width_ = 0;
    int height_ = 0;
    int shrink_ = 0;

    /// Set only for a picture that can be decoded again. It owns this copy.
    const Texture* evictable_ = nullptr;
    double lastBound_ = 0;
};

/// Makes `texture` a render texture of this size, unless it already is.
RenderTexture& EnsureSize(AssetRef<RenderTexture>& texture, int width, int height);

} // namespace lorimel
