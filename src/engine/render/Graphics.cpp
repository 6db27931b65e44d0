#include "engine/render/Graphics.h"

namespace lorimel {

// TODO(Graphics): the device.
void Graphics::Open() {}
void Graphics::Close() {}
bool Graphics::IsOpen()
{
    return false;
}
bool Graphics::PrepareFrame()
{
    return false;
}
void Graphics::DrawFrame() {}
void Graphics::Invalidate() {}
void Graphics::Finish() {}
AssetRef<Texture> Graphics::CaptureScreen()
{
    return MakeAsset<Texture>(1, 1);
}
AssetRef<Texture> Graphics::ReadPixels(const Texture& texture)
{
    return MakeAsset<Texture>(texture.Width(), texture.Height());
}
void Graphics::Blit(const Texture&, RenderTexture&, const Material*) {}
void Graphics::DrawCamera(Camera&) {}
void Graphics::RequireDevice() {}
const RenderStats& Graphics::Stats()
{
    static RenderStats stats;
    return stats;
}

} // namespace lorimel
