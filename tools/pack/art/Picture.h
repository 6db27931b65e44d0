#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lorimel::pack {

/// RGBA pixels with straight alpha, top row first.
struct Picture {
    /// Throws std::runtime_error for a document that cannot be drawn.
    static Picture FromSvg(const std::string& svg, int width, int height);
    static Picture Blank(int width, int height);

    /// Gives clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void Bleed();

    /// Copies a picture in and repeats its edges `margin` pixels outwards, so that filtering never picks up a
    /// neighbour.
    void Paste(const Picture& picture, int left, int top, int margin);

    /// Puts the bottom row first, as textures have it.
    void Flip();

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace lorimel::pack
