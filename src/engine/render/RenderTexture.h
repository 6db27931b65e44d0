#pragma once

#include "engine/render/Texture.h"

namespace lorimel {

/// A picture that a camera draws into. It lives on the graphics device: `Graphics::ReadPixels` fetches it, and with
/// no device it stays transparent.
class RenderTexture final : public Texture {
public:
    /// Sizes below one pixel count as one.
    RenderTexture(int width, int height, int depthBits = 0)
        : Texture(std::max(width, 1), std::max(height, 1)), depthBits_(depthBits)
    {
    }

    int Depth() const { return depthBits_; }
    /// Above one, the edges of solid meshes drawn into it are smoothed.
    int AntiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int level) { antiAliasing_ = level; }

    /// Frees the device's storage and with it the picture. The texture can be drawn into again.
    void Release()
    {
        GpuSlot().reset();
        MarkChanged();
        content_ = 0;
    }

    bool IsRenderTarget() const override { return true; }

    /// For the renderer: the fingerprint of what was last drawn into it, or 0 when that has none.
    std::uint64_t Content() const { return content_; }
    void MarkDrawn(std::uint64_t content = 0)
    {
        content_ = content;
        MarkChanged();
    }

private:
    int depthBits_ = 0;
    int antiAliasing_ = 2;
    std::uint64_t content_ = 0;
};

} // namespace lorimel
