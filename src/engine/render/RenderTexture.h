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
    }

    bool IsRenderTarget() const override { return true; }

    /// For the renderer: its picture is a new one.
    void MarkDrawn() { MarkChanged(); }

private:
    int depthBits_ = 0;
    int antiAliasing_ = 2;
};

} // namespace lorimel
