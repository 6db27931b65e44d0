/*
 * Keeps a picture's pixels in main memory and tracks which rows the device has yet to fetch. The
 * pixels come either from a repeatable source, decoded at the first read, or from a caller or an
 * image file, and then this is the only copy. Painting goes through PaintRows, which decodes first
 * and then gives up the source, so painted pixels are not dropped. Pixels, TakePaintedRows and
 * DropDecodedPixels are const but change mutable members without a lock, so threads must not share
 * a texture unguarded.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace lorimel {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 16384;

// Doubles as the size check: both sides must be 1 to 16384, so a picture is never empty and has at
// most 268,435,456 pixels, which still fits an int.
std::size_t PixelCount(int width, int height)
{
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        throw std::invalid_argument("A texture cannot have this size");
    return static_cast<std::size_t>(width) * height;
}

/// Image files hold their top row first.
std::vector<Color32> Flipped(const void* pixels, int width, int height)
{
    std::vector<Color32> flipped(PixelCount(width, height));
    const std::size_t rowBytes = width * sizeof(Color32);
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 comes from row 2 and row 2 from row 0. Flipping twice restores
        // the order, so loading and encoding share this.
        const auto* row = static_cast<const std::byte*>(pixels) + (height - 1 - y) * rowBytes;
        std::memcpy(&flipped[static_cast<std::size_t>(y) * width], row, rowBytes);
    }
    return flipped;
}

void AppendTo(void* file, void* data, int size)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(file);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

} // namespace

// Uses a source of zeros rather than a filled vector, so a picture nobody has painted can drop its
// pixels and have them again.
Texture::Texture(int width, int height)
    : Texture(width, height,
              [] { return [](std::span<Color32> rows) { std::ranges::fill(rows, Color32{0, 0, 0, 0}); }; })
{
}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
{
    Replace(width, height, std::move(pixels));
}

Texture::Texture(int width, int height, PixelSource source)
    : width_(width), height_(height), source_(std::move(source)), paintedRows_(0, height)
{
    // Called only for its check: nothing is decoded yet, and a bad size should throw here rather
    // than at the first read.
    PixelCount(width, height);
}

AssetRef<Texture> Texture::FromImage(std::span<const std::uint8_t> file)
{
    auto texture = MakeAsset<Texture>(1, 1);
    return texture->LoadImage(file) ? texture : nullptr;
}

void Texture::SetFilter(FilterMode filter)
{
    filter_ = filter;
    MarkChanged();
}

void Texture::SetWrap(WrapMode wrap)
{
    wrap_ = wrap;
    MarkChanged();
}

void Texture::SetMipmaps(bool mipmaps)
{
    mipmaps_ = mipmaps;
    MarkChanged();
}

Color Texture::GetPixel(int x, int y) const
{
    return Pixels()[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, Color32 color)
{
    // The span starts at row y, so x alone finds the pixel.
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        PaintRows(y, y + 1)[x] = color;
}

std::span<const Color32> Texture::Pixels() const
{
    if (pixels_.empty()) {
        // Decoded into a local vector, so a source that throws leaves pixels_ empty, which is the
        // mark for "not decoded", and the next read tries again.
        std::vector<Color32> decoded(PixelCount(width_, height_));
        source_()(decoded);
        pixels_ = std::move(decoded);
        held_.Set(pixels_.capacity() * sizeof(Color32));
    }
    return pixels_;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color32> block)
{
    // Subtracting from the picture's size cannot overflow once x and y are known not to be
    // negative, while x + width could. In a picture 8 wide, a block at x = 6 may be at most 2
    // wide.
    const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= width_ - x && height <= height_ - y;
    if (!fits || std::ssize(block) < width * height)
        throw std::out_of_range("The block does not fit the texture");

    const auto rows = PaintRows(y, y + height);
    for (int row = 0; row < height; ++row)
        std::copy_n(block.begin() + row * width, width, rows.begin() + row * width_ + x);
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color> block)
{
    SetPixels(x, y, width, height, std::vector<Color32>(block.begin(), block.end()));
}

void Texture::Replace(int width, int height, std::vector<Color32> pixels)
{
    // Checked before any member changes, so a mismatch leaves the texture as it was.
    if (pixels.size() != PixelCount(width, height))
        throw std::invalid_argument("A texture's pixels do not match its size");
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    held_.Set(pixels_.capacity() * sizeof(Color32));
    source_ = nullptr;
    paintedRows_ = {0, height};
    MarkChanged();
}

bool Texture::LoadImage(std::span<const std::uint8_t> file)
{
    // The files may come from the network, so the decoder's other formats stay out of reach.
    const bool isPng = file.size() > 4 && std::memcmp(file.data(), "\x89PNG", 4) == 0;
    const bool isJpeg = file.size() > 2 && file[0] == 0xFF && file[1] == 0xD8;
    if ((!isPng && !isJpeg) || file.size() > INT_MAX)
        return false;

    const int size = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    // Reads the size from the header alone, so an oversized picture is refused before memory is
    // taken for its pixels.
    if (!stbi_info_from_memory(file.data(), size, &width, &height, nullptr) || std::max(width, height) > kLargestSide)
        return false;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded)
        return false;
    Replace(width, height, Flipped(decoded.get(), width, height));
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPng() const
{
    std::vector<std::uint8_t> file;
    const auto rows = Flipped(Pixels().data(), width_, height_);
    stbi_write_png_to_func(AppendTo, &file, width_, height_, kChannels, rows.data(), width_ * kChannels);
    return file;
}

std::vector<std::uint8_t> Texture::EncodeToJpeg(int quality) const
{
    std::vector<std::uint8_t> file;
    const auto rows = Flipped(Pixels().data(), width_, height_);
    stbi_write_jpg_to_func(AppendTo, &file, width_, height_, kChannels, rows.data(), quality);
    return file;
}

std::pair<int, int> Texture::TakePaintedRows() const
{
    return std::exchange(paintedRows_, {0, 0});
}

void Texture::DropDecodedPixels() const
{
    if (source_) {
        // Assigning a new vector gives the memory back, which clear() would not. Spans taken from
        // Pixels() dangle afterwards.
        pixels_ = std::vector<Color32>();
        held_.Set(0);
    }
}

void Texture::MarkPainted(int first, int end)
{
    auto& [paintedFirst, paintedEnd] = paintedRows_;
    // An empty range starts afresh, or its 0 would pull in every row from the bottom. Otherwise
    // one range spans both: rows [2, 4) and then [7, 8) become [2, 8), untouched rows included.
    paintedFirst = paintedFirst == paintedEnd ? first : std::min(paintedFirst, first);
    paintedEnd = std::max(paintedEnd, end);
    MarkChanged();
}

std::span<Color32> Texture::PaintRows(int first, int end)
{
    // Must come before the source is cleared, since it may need that source to decode. The span
    // returned runs on to the top of the picture, not just to `end`.
    Pixels();
    source_ = nullptr;
    MarkPainted(first, end);
    return std::span(pixels_).subspan(static_cast<std::size_t>(first) * width_);
}

} // namespace lorimel
