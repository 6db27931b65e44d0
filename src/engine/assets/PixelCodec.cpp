/*
 * Packs pictures by subtracting from each row the one before it and compressing the differences,
 * and undoes this either whole or a few rows at a time. Both ways of decoding unpack the
 * differences first, then add rows in order, since each needs its finished predecessor. The row
 * reader carries the compressed stream, the unread input and the last finished row from call to
 * call.
 */
#include "engine/assets/PixelCodec.h"

#include <zstd.h>

namespace lorimel::PixelCodec {
namespace {

constexpr int kCompressionLevel = 3;

/// Sixteen bytes added at once, so that the pace does not depend on how hard the build optimises.
using Lanes = std::uint8_t __attribute__((vector_size(16)));

// Each byte wraps at 256 on its own, with no carry into its neighbour. A row of 5 pixels is 20
// bytes: 16 added at once, then 4 singly.
void AddRow(std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    std::size_t at = 0;
    for (; at + sizeof(Lanes) <= size; at += sizeof(Lanes)) {
        Lanes sum;
        Lanes term;
        // Copied in and out because rows may start at any address, while a vector needs alignment.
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
    // Subtracts the original pixels, as the row before in `out` already holds differences. The
    // first row stays whole. A 4 after a 250 is stored as 10, and 250 + 10 wraps back to 4.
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
    // An error comes back as a huge size, so this one comparison catches both errors and pictures
    // that are too small.
    if (ZSTD_decompress(pixels.data(), pixels.size(), bytes.data(), bytes.size()) != pixels.size())
        throw AssetError("the picture is damaged");
    for (std::size_t row = stride; row < pixels.size(); row += stride)
        AddRow(&pixels[row], &pixels[row - stride], stride);
}

// The row above starts as zeros, so adding it leaves the first row as stored.
RowReader::RowReader(std::string_view bytes, int width, int height)
    : stream_(ZSTD_createDStream(), [](void* stream) { ZSTD_freeDStream(static_cast<ZSTD_DStream*>(stream)); }),
      rest_(bytes),
      bytesLeft_(static_cast<std::size_t>(width) * height * kChannels),
      above_(static_cast<std::size_t>(width) * kChannels)
{
    if (!stream_)
        throw std::bad_alloc();
}

void RowReader::Read(std::span<std::uint8_t> rows)
{
    const std::size_t stride = above_.size();
    // Whole rows only, because each call ends by keeping a complete row for the next.
    if (rows.size() > bytesLeft_ || rows.size() % stride != 0)
        throw std::out_of_range("The rows do not fit the picture");
    bytesLeft_ -= rows.size();

    auto* const stream = static_cast<ZSTD_DStream*>(stream_.get());
    ZSTD_inBuffer in{rest_.data(), rest_.size(), 0};
    ZSTD_outBuffer out{rows.data(), rows.size(), 0};
    // The end of the frame shows only when it is read with no room left, so the last rows ask once more.
    const bool isLast = bytesLeft_ == 0;
    // Zero will mean that the frame has ended; 1 merely lets the loop begin.
    std::size_t hint = 1;
    for (bool moved = true; moved && hint != 0 && (out.pos < out.size || isLast);) {
        const std::size_t before = in.pos + out.pos;
        hint = ZSTD_decompressStream(stream, &out, &in);
        if (ZSTD_isError(hint))
            throw AssetError("the picture is damaged");
        // A call that neither reads nor writes ends the loop, so input that was cut short cannot
        // spin it forever.
        moved = in.pos + out.pos != before;
    }
    rest_.remove_prefix(in.pos);
    // Every call must fill its rows; the last must also reach the frame's end with no input left
    // over.
    if (out.pos != out.size || (isLast && (hint != 0 || !rest_.empty())))
        throw AssetError("the picture is damaged");

    // With no rows, the offset of the last one below would wrap around.
    if (rows.empty())
        return;
    AddRow(rows.data(), above_.data(), stride);
    for (std::size_t row = stride; row < rows.size(); row += stride)
        AddRow(&rows[row], &rows[row - stride], stride);
    // Saved after the additions, since the next call needs finished pixels here, not differences.
    std::memcpy(above_.data(), &rows[rows.size() - stride], stride);
}

} // namespace lorimel::PixelCodec
