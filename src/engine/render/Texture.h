#pragma once

#include "engine/core/MemoryLedger.h"
#include "engine/object/Asset.h"
#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"

#include <functional>
#include <span>
#include <vector>

namespace lorimel {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture that can be read, painted and drawn. Pixel (0, 0) is the bottom left, rows run upwards, and alpha is
/// straight. Changes show the next time it is drawn.
class Texture : public Asset, public GpuResource {
public:
    /// Fills its span with the whole rows that follow those it gave before, from the bottom.
    using RowReader = std::function<void(std::span<Color32> rows)>;
    /// Starts reading the pixels from the bottom row, as often as it is asked.
    using PixelSource = std::function<RowReader()>;

    /// A transparent picture.
    Texture(int width, int height);
    Texture(int width, int height, std::vector<Color32> pixels);
    /// A picture that is decoded only when read or drawn, and takes no main memory once on the device.
    Texture(int width, int height, PixelSource source);

    /// A PNG or JPEG file's picture, or nothing when the bytes are neither.
    static AssetRef<Texture> FromImage(std::span<const std::uint8_t> file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap);
    /// Smaller copies keep a picture smooth when it is shown at under half its size, at a cost per pixel drawn.
    bool HasMipmaps() const { return mipmaps_; }
    void SetMipmaps(bool mipmaps);

    /// Coordinates outside the picture read its nearest edge.
    Color GetPixel(int x, int y) const;
    /// Coordinates outside the picture paint nothing.
    void SetPixel(int x, int y, Color32 color);
    std::span<const Color32> Pixels() const;
    /// Paints a block given in rows from the bottom. Throws unless it fits inside the picture.
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> block);
    void SetPixels(int x, int y, int width, int height, std::span<const Color> block);
    /// Takes a new size and new pixels.
    void Replace(int width, int height, std::vector<Color32> pixels);

    /// Becomes the picture in a PNG or JPEG file; false, and no change, when the bytes are neither.
    bool LoadImage(std::span<const std::uint8_t> file);
    std::vector<std::uint8_t> EncodeToPng() const;
    std::vector<std::uint8_t> EncodeToJpeg(int quality = 90) const;

    /// The fewest pixels per canvas unit of any sprite cut from it, or 0 when it may be shown in other ways. The device
    /// keeps a half-size copy of a picture that the screen shows at half its pixels or fewer.
    float SpriteScale() const { return spriteScale_; }
    void AddSpriteScale(float pixelsPerCanvasUnit)
    {
        spriteScale_ = spriteScale_ > 0 ? std::min(spriteScale_, pixelsPerCanvasUnit) : pixelsPerCanvasUnit;
    }

    /// For the device: the rows [first, end) painted since the last call.
    std::pair<int, int> TakePaintedRows() const;
    /// For the device: frees the pixels if they can be had again.
    void DropDecodedPixels() const;
    virtual bool CanDecodeAgain() const { return source_ != nullptr; }
    /// Empty unless it can decode again. A copy may be called on any thread.
    const PixelSource& Source() const { return source_; }
    virtual bool IsRenderTarget() const { return false; }
    /// Whether it keeps one value a pixel, as a `CoverageTexture` does.
    virtual bool IsCoverage() const { return false; }

    /// Whose memory its pixels count as, while it holds them: pictures, unless told otherwise.
    void CountAs(MemoryLedger::Owner owner) { held_ = MemoryLedger::Share(owner, held_.Bytes()); }

protected:
    /// For a picture that keeps its pixels in a form of its own: the rows [first, end) have been painted.
    void MarkPainted(int first, int end);

private:
    std::span<Color32> PaintRows(int first, int end);

    int width_ = 0;
    int height_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    bool mipmaps_ = false;
    float spriteScale_ = 0;
    PixelSource source_;
    mutable std::vector<Color32> pixels_;
    mutable MemoryLedger::Share held_{MemoryLedger::Owner::PicturesOnCpu};
    mutable std::pair<int, int> paintedRows_;
};

} // namespace lorimel
