#include "server/AssetFiles.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

namespace lorimel::server {
namespace {

namespace fs = std::filesystem;

constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr std::size_t kChunkBytes = 65536;

/// Compares real paths, so that neither ".." nor a symbolic link leads out.
std::optional<fs::path> Locate(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return std::nullopt;
    const fs::path file = fs::canonical(root / name, error);
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

/// Cuts a range down to the file; the game's ranges end one byte past it. A missing bound is negative.
std::optional<httplib::Range> Clamp(httplib::Range range, ssize_t size)
{
    const auto [first, last] = range;
    if (first < 0)
        range = {std::max<ssize_t>(size - last, 0), size - 1};
    else if (last < 0 || last >= size)
        range.second = size - 1;
    if (range.first > range.second)
        return std::nullopt;
    return range;
}

} // namespace

void ServeAssetFile(const fs::path& folder, const std::string& name, const httplib::Request& request,
                    httplib::Response& response)
{
    // The library cuts the reply to the request's ranges after this returns, and trusts them to fit.
    auto& ranges = const_cast<httplib::Ranges&>(request.ranges);
    const httplib::Ranges asked = std::exchange(ranges, {});

    const auto path = Locate(folder, name);
    const auto file = std::make_shared<std::ifstream>(path.value_or(""), std::ios::binary | std::ios::ate);
    if (!*file) {
        response.status = kNotFound;
        return;
    }

    const ssize_t size = file->tellg();
    if (size == 0)
        return;
    if (asked.size() == 1) {
        const auto range = Clamp(asked.front(), size);
        if (!range) {
            response.status = kRangeNotSatisfiable;
            return;
        }
        ranges = {*range};
    }

    const auto provide = [file](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::array<char, kChunkBytes> chunk;
        const std::size_t count = std::min(length, chunk.size());
        file->seekg(static_cast<std::streamoff>(offset));
        return file->read(chunk.data(), static_cast<std::streamsize>(count)) && sink.write(chunk.data(), count);
    };
    response.set_content_provider(size, "application/octet-stream", provide);
}

} // namespace lorimel::server
