#pragma once

#include "engine/assets/Bytes.h"

#include <memory>

/// How pictures are stored: each byte as its difference from the one above, compressed with Zstandard. That is about
/// as small as PNG for our smooth art, and many times quicker to read. Pixels are RGBA, one byte a channel.
namespace lorimel::PixelCodec {

inline constexpr int kChannels = 4;

std::string Encode(std::span<const std::uint8_t> pixels, int width);

/// Throws AssetError unless the bytes hold a picture that fills `pixels` exactly.
void Decode(std::string_view bytes, std::span<std::uint8_t> pixels, int width);

/// Decodes a picture a few rows at a time, bottom row first, so that it need never be whole in memory.
class RowReader {
public:
    /// Keeps `bytes`, which are to outlive it.
    RowReader(std::string_view bytes, int width, int height);

    /// Fills `rows` with whole rows that follow those read so far. Throws AssetError unless the bytes hold them, and
    /// once the last row is read, unless they hold no more.
    void Read(std::span<std::uint8_t> rows);

private:
    std::unique_ptr<void, void (*)(void*)> stream_;
    std::string_view rest_;
    std::size_t bytesLeft_;
    /// The row read last, or none.
    std::vector<std::uint8_t> above_;
};

} // namespace lorimel::PixelCodec
