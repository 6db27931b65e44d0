#pragma once

#include "engine/assets/Bytes.h"

/// How pictures are stored: each byte as its difference from the one above, compressed with Zstandard. That is about
/// as small as PNG for our smooth art, and many times quicker to read. Pixels are RGBA, one byte a channel.
namespace lorimel::PixelCodec {

inline constexpr int kChannels = 4;

std::string Encode(std::span<const std::uint8_t> pixels, int width);

/// Throws AssetError unless the bytes hold a picture that fills `pixels` exactly.
void Decode(std::string_view bytes, std::span<std::uint8_t> pixels, int width);

} // namespace lorimel::PixelCodec
