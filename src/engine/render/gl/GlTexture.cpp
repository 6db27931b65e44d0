#include "engine/render/gl/GlTexture.h"

#include "engine/time/Time.h"

namespace lorimel {

void GlTexture::Bind(const Texture& texture, int unit)
{
    GlTexture& copy = Of(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name_);
    if (copy.revision != texture.Revision())
        copy.Update(texture);
    copy.evictable_ = texture.CanDecodeAgain() ? &texture : nullptr;
    copy.lastBound_ = Time::UnscaledNow();
}

void GlTexture::EvictIdle()
{
    // Enough for the home and a level together, so that going between them decodes nothing.
    constexpr std::size_t kBudgetPixels = 34'000'000;
    constexpr double kLeastIdleSeconds = 5;

    std::size_t pixels = 0;
    GlTexture* idlest = nullptr;
    for (GlTexture* copy : All()) {
        if (!copy->evictable_)
            continue;
        pixels += static_cast<std::size_t>(copy->width_) * copy->height_;
        if (!idlest || copy->lastBound_ < idlest->lastBound_)
            idlest = copy;
    }
    if (pixels > kBudgetPixels && Time::UnscaledNow() - idlest->lastBound_ > kLeastIdleSeconds)
        idlest->evictable_->GpuSlot().reset();
}

GlTarget GlTexture::TargetOf(const RenderTexture& texture)
{
    GlTexture& copy = Of(texture);
    const bool isNew = !copy.framebuffer_;
    if (isNew)
        copy.framebuffer_.emplace(GlObject::Kind::Framebuffer);

    const GlTarget target{*copy.framebuffer_, {0, 0, texture.Width(), texture.Height()}};
    if (isNew) {
        Bind(texture, 0);
        target.Bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name_, 0);
    }
    return target;
}

std::vector<Color32> GlTexture::Download(const RenderTexture& texture)
{
    std::vector<Color32> pixels(static_cast<std::size_t>(texture.Width()) * texture.Height());
    TargetOf(texture).Bind();
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GlTexture::Update(const Texture& texture)
{
    // First, so that a texture that cannot be decoded is reported once and not in every frame.
    revision = texture.Revision();

    const bool smooth = texture.Filter() == FilterMode::Bilinear;
    const bool mipmaps = texture.HasMipmaps() && !texture.IsRenderTarget();
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    auto [first, end] = texture.TakePaintedRows();
    if (width_ != texture.Width() || height_ != texture.Height()) {
        width_ = texture.Width();
        height_ = texture.Height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        first = 0;
        end = height_;
    }
    if (first < end)
        Guard([&] { UploadRows(texture, first, end); });
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::UploadRows(const Texture& texture, int first, int end)
{
    // In strips, so that a large atlas needs no second copy in memory.
    constexpr int kStripRows = 64;

    const auto pixels = texture.Pixels();
    std::vector<Color32> strip;
    for (int row = first; row < end; row += kStripRows) {
        const int rows = std::min(kStripRows, end - row);
        const auto source =
            pixels.subspan(static_cast<std::size_t>(row) * width_, static_cast<std::size_t>(rows) * width_);
        strip.resize(source.size());
        std::ranges::transform(source, strip.begin(), [](Color32 pixel) { return pixel.Premultiplied(); });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    texture.DropDecodedPixels();
}

RenderTexture& EnsureSize(AssetRef<RenderTexture>& texture, int width, int height)
{
    if (!texture || texture->Width() != width || texture->Height() != height)
        texture = MakeAsset<RenderTexture>(width, height);
    return *texture;
}

} // namespace lorimel
