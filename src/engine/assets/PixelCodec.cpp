#include "engine/assets/PixelCodec.h"

#include <zstd.h>

namespace lorimel::PixelCodec {
namespace {

constexpr int kCompressionLevel = 3;

/// Sixteen bytes added at once, so that the pace does not depend on how hard the build optimises.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

void AddRow(std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    std::size_t at = 0;
    for (; at + sizeof(Lanes) <= size; at += sizeof(Lanes)) {
        Lanes sum;
        Lanes term;
        std::memcpy(&sum, row + at, sizeof sum);
        std::memcpy(&term, above + at, sizeof term);
        sum += term;
        std::memcpy(row + at, &sum, sizeof sum);
    }
    for (; at < size; ++at)
        row[at] += above[at];
}

} // namespace

std::string Encode(std::span<const std::uint8_t> pixels, int width)
{
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    std::vector<std::uint8_t> differences(pixels.begin(), pixels.end());
    std::uint8_t* const out = differences.data();
    const std::uint8_t* const in = pixels.data();
    for (std::size_t at = stride, end = pixels.size(); at < end; ++at)
        out[at] -= in[at - stride];

    std::string bytes(ZSTD_compressBound(differences.size()), '\0');
    const std::size_t size = ZSTD_compress(bytes.data(), bytes.size(), out, differences.size(), kCompressionLevel);
    if (ZSTD_isError(size))
        throw AssetError(ZSTD_getErrorName(size));
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

void Decode(std::string_view bytes, std::span<std::uint8_t> pixels, int width)
{
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    if (ZSTD_decompress(pixels.data(), pixels.size(), bytes.data(), bytes.size()) != pixels.size())
        throw AssetError("the picture is damaged");
    for (std::size_t row = stride; row < pixels.size(); row += stride)
        AddRow(&pixels[row], &pixels[row - stride], stride);
}

} // namespace lorimel::PixelCodec
