/*
 * Answers a request for a file with an open descriptor and the span of bytes to send, rather than
 * with the bytes themselves. The Range header is parsed before the name is looked up, so a
 * malformed one gives 416 even where the file does not exist. The name is then resolved inside the
 * folder and the file opened, and a single range, cut to the file's size, narrows the span. No
 * state is kept between calls.
 */
#include "server/AssetFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace lorimel::server {
namespace {

namespace fs = std::filesystem;

constexpr int kPartialContent = 206;
constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
constexpr char kContentType[] = "application/octet-stream";

/// First and last byte, both included; a missing bound is negative.
using Range = std::pair<std::int64_t, std::int64_t>;

/// Compares real paths, so that neither ".." nor a symbolic link leads out.
std::optional<fs::path> Locate(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error)
        return std::nullopt;
    // An absolute name replaces the root in this join, and a missing file makes canonical fail;
    // the checks below turn both away.
    const fs::path file = fs::canonical(root / name, error);
    // The paths are compared part by part, not as text, so a root of /data does not match
    // /database/x.
    if (error || std::ranges::mismatch(root, file).in1 != root.end() || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// An empty bound is -1. Nothing when it is neither empty nor a number.
std::optional<std::int64_t> Bound(std::string_view digits)
{
    if (digits.empty())
        return -1;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits followed by anything else are refused, as is a second minus: "--5" leaves "-5" here,
    // which would otherwise pass for a missing bound.
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

/// "bytes=A-B, C-D", each bound optional. Nothing when the header is malformed.
std::optional<std::vector<Range>> ParseRanges(std::string_view header)
{
    constexpr std::string_view kUnit = "bytes=";
    if (!header.starts_with(kUnit))
        return std::nullopt;
    header.remove_prefix(kUnit.size());
    std::vector<Range> ranges;
    while (!header.empty()) {
        const std::size_t comma = header.find(',');
        const std::string_view each = Trimmed(header.substr(0, comma));
        // A single trailing comma leaves nothing to read and is accepted, while an empty item
        // between two commas has no dash and fails.
        header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
        const std::size_t dash = each.find('-');
        if (dash == std::string_view::npos)
            return std::nullopt;
        const auto first = Bound(each.substr(0, dash));
        const auto last = Bound(each.substr(dash + 1));
        if (!first || !last)
            return std::nullopt;
        ranges.emplace_back(*first, *last);
    }
    if (ranges.empty())
        return std::nullopt;
    return ranges;
}

/// Cuts a range down to the file; the game's ranges end one byte past it.
std::optional<Range> Clamp(Range range, std::int64_t size)
{
    const auto [first, last] = range;
    // Without a first byte, the last bound is a count from the end: "-500" of 1000 bytes gives 500
    // to 999, and of 300 bytes the whole file.
    if (first < 0)
        range = {std::max<std::int64_t>(size - last, 0), size - 1};
    else if (last < 0 || last >= size)
        range.second = size - 1;
    // Catches a start at or past the end, a reversed range, "-0" and a bare "-".
    if (range.first > range.second)
        return std::nullopt;
    return range;
}

} // namespace

Response ServeAssetFile(const fs::path& folder, const std::string& name, const Request& request)
{
    std::optional<std::vector<Range>> asked;
    // A blank header counts as none.
    if (const std::string* header = request.Header("range"); header && !Trimmed(*header).empty()) {
        asked = ParseRanges(*header);
        if (!asked)
            return {.status = kRangeNotSatisfiable};
    }

    const auto path = Locate(folder, name);
    const int descriptor = path ? ::open(path->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    // The size comes from the open descriptor, so it belongs to the file being sent even if the
    // name is given to another meanwhile.
    struct stat status{};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return {.status = kNotFound};
    }
    // Owned from here, so that every way out closes it.
    const auto span = std::make_shared<FileSpan>(descriptor, 0, static_cast<std::uint64_t>(status.st_size));
    const std::int64_t size = status.st_size;
    // Answered before Clamp, which finds no byte in an empty file and would turn any single range
    // into 416.
    if (size == 0)
        return {};

    Response response{.headers = {{"Content-Type", kContentType}, {"Accept-Ranges", "bytes"}}};
    // Several ranges at once are served as the whole file.
    if (asked && asked->size() == 1) {
        const auto range = Clamp(asked->front(), size);
        if (!range)
            return {.status = kRangeNotSatisfiable};
        const auto [first, last] = *range;
        response.status = kPartialContent;
        response.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) +
                                                           "/" + std::to_string(size));
        span->offset = static_cast<std::uint64_t>(first);
        // Both ends are included, hence the one more: "bytes=0-1000" of a 1000-byte file is cut to
        // 0-999, a length of 1000.
        span->length = static_cast<std::uint64_t>(last - first + 1);
    }
    response.file = span;
    return response;
}

} // namespace lorimel::server
