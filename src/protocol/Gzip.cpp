/*
 * Packs and unpacks gzip data in memory through zlib. Gzip and Gunzip set up a stream and hand it
 * to Drain, which collects the output chunk by chunk until the stream ends, while GunzippedSize
 * runs its own loop that only counts. A guard releases zlib's state on each way out after setup,
 * thrown errors included.
 */
#include "protocol/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace lorimel {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkBytes = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs `step` (deflate or inflate) over the whole input.
std::string Drain(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush, std::size_t limit)
{
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kChunkBytes> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that is cut short ends here too: inflate can get no further and returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error{"damaged gzip data"};
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so the output outgrows the limit by at most 16384 bytes before
        // this throws.
        if (output.size() > limit)
            throw std::runtime_error{"gzip data unpacks to too much"};
    }
    return output;
}

} // namespace

std::string Gzip(std::string_view data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc{};
    const StreamGuard guard{&stream, deflateEnd};
    return Drain(stream, data, deflate, Z_FINISH, std::string::npos);
}

std::string Gunzip(std::string_view data, std::size_t maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits))
        throw std::bad_alloc{};
    const StreamGuard guard{&stream, inflateEnd};
    return Drain(stream, data, inflate, Z_NO_FLUSH, maxBytes);
}

std::size_t GunzippedSize(std::string_view data, std::size_t most)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits))
        throw std::bad_alloc{};
    const StreamGuard guard{&stream, inflateEnd};
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    std::array<char, kChunkBytes> chunk;
    std::size_t size = 0;
    // Damaged data ends the count without an error. Counting also stops once past `most`: with
    // 20000, a large stream counts 16384, then 32768, and returns that.
    for (int status = Z_OK; status == Z_OK && size <= most;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        size += chunk.size() - stream.avail_out;
    }
    return size;
}

} // namespace lorimel
