/*
 * Renders SVG documents into tightly packed rows of pixels with straight alpha, and reworks such
 * pictures in memory. Bleed spreads colour into clear pixels, Paste copies a picture into a larger
 * one with its edges repeated around it, and Flip reverses the rows.
 */
#include "pack/art/Picture.h"

#include "engine/assets/PixelCodec.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace lorimel::pack {
namespace {

using PixelCodec::kChannels;

constexpr int kAlpha = 3;
constexpr int kBleedPixels = 4;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

[[noreturn]] void Throw(GError* error)
{
    // Owns the error until the exception has copied its message.
    const std::unique_ptr<GError, Releaser<g_error_free>> owner(error);
    throw std::runtime_error(error->message);
}

/// Cairo paints premultiplied BGRA.
void Straighten(std::vector<std::uint8_t>& pixels)
{
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += kChannels) {
        std::swap(pixel[0], pixel[2]);
        const int alpha = pixel[kAlpha];
        // Clear pixels would divide by zero, and opaque ones are the same in both forms.
        if (alpha == 0 || alpha == 255)
            continue;
        // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128
        // = 128.
        for (int channel = 0; channel < kAlpha; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
}

} // namespace

Picture Picture::Blank(int width, int height)
{
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

Picture Picture::FromSvg(const std::string& svg, int width, int height)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        Throw(error);

    Picture picture = Blank(width, height);
    // Cairo paints straight into the picture's own bytes, so the vector must not be resized while
    // the surface exists.
    const std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>> surface(cairo_image_surface_create_for_data(
        picture.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * kChannels));
    const std::unique_ptr<cairo_t, Releaser<cairo_destroy>> painter(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error))
        Throw(error);
    // Cairo may hold back drawing until the flush, so the bytes are read only after it.
    cairo_surface_flush(surface.get());
    Straighten(picture.pixels);
    return picture;
}

void Picture::Bleed()
{
    // For each pixel, the round in which it got a colour.
    constexpr std::uint8_t kNever = 255;
    const int count = width * height;
    // Pixels that show keep round 0, so they are the sources for round 1.
    std::vector<std::uint8_t> rounds(count);
    std::vector<int> clear;
    for (int at = 0; at < count; ++at) {
        if (pixels[at * kChannels + kAlpha] == 0) {
            rounds[at] = kNever;
            clear.push_back(at);
        }
    }
    for (std::uint8_t round = 1; round <= kBleedPixels; ++round) {
        std::erase_if(clear, [&](int at) {
            const int x = at % width;
            // Left and right are checked against the row's ends, or they would wrap to the
            // neighbouring row. Above and below need only the range check that follows.
            for (const int other : {x > 0 ? at - 1 : -1, x + 1 < width ? at + 1 : -1, at - width, at + width}) {
                // Only colours from earlier rounds count. Without this, a colour could run along
                // the whole scan in one round instead of moving one pixel.
                if (other >= 0 && other < count && rounds[other] < round) {
                    // Copies the three colour channels and leaves alpha at 0, so the pixel stays
                    // clear.
                    std::copy_n(&pixels[other * kChannels], kAlpha, &pixels[at * kChannels]);
                    rounds[at] = round;
                    return true;
                }
            }
            return false;
        });
    }
}

void Picture::Paste(const Picture& picture, int left, int top, int margin)
{
    const int rowBytes = picture.width * kChannels;
    // Rows outside the picture repeat its first or last one: with height 10 and margin 4, y runs
    // from -4 to 13, and 10 to 13 read row 9. The target needs that margin free on all four sides,
    // as nothing here checks it.
    for (int y = -margin; y < picture.height + margin; ++y) {
        const std::uint8_t* from = &picture.pixels[std::clamp(y, 0, picture.height - 1) * rowBytes];
        std::uint8_t* to = &pixels[((top + y) * width + left) * kChannels];
        std::copy_n(from, rowBytes, to);
        // This runs for the margin rows as well, which fills the corners with the picture's corner
        // pixels.
        for (int step = 0; step < margin; ++step) {
            std::copy_n(from, kChannels, to - (step + 1) * kChannels);
            std::copy_n(from + rowBytes - kChannels, kChannels, to + rowBytes + step * kChannels);
        }
    }
}

void Picture::Flip()
{
    const int rowBytes = width * kChannels;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[y * rowBytes], rowBytes, &flipped[(height - 1 - y) * rowBytes]);
    pixels = std::move(flipped);
}

} // namespace lorimel::pack
