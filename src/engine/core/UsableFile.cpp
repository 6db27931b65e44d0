/*
 * Reads a whole file under a length limit, lets the caller's check judge its bytes, and sets the
 * file aside with a logged reason when either step refuses it. The reason travels as a string, and
 * an empty one means that nothing is there to set aside. The JSON reader hands the text reader a
 * check that parses, so both treat limits and damage alike.
 */
#include "engine/core/UsableFile.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

/// The bytes of a plain file, or why there are none: empty when nothing is there or this process may not read it.
struct Reading {
    std::optional<std::string> bytes;
    std::string unusable;
};

// Judges the path by stat before opening it, so that a folder, a FIFO or a file already past the
// limit is refused unopened.
Reading Read(const fs::path& path, std::uintmax_t largest)
{
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        struct stat link{};
        // A link that leads nowhere or round in a loop is damage; nothing at all is a file not yet written.
        if (::lstat(path.c_str(), &link) == 0)
            return {std::nullopt, errno == ELOOP ? "a loop of links" : "a link that leads nowhere"};
        return {};
    }
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, "no plain file"};
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        return {std::nullopt, "longer than its reader may hold"};
    // Opened without waiting, in case a FIFO took its place since.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A file that vanished since stat counts as not there: its empty reason keeps it from being
    // set aside.
    if (descriptor < 0)
        return {std::nullopt, errno == ENOENT ? "" : std::strerror(errno)};
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before close, which may overwrite errno.
            const int reason = errno;
            ::close(descriptor);
            return {std::nullopt, std::strerror(reason)};
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since stat, so the limit is held against the bytes really read.
        if (bytes.size() > largest) {
            ::close(descriptor);
            return {std::nullopt, "longer than its reader may hold"};
        }
    }
    ::close(descriptor);
    return {std::move(bytes), {}};
}

} // namespace

void SetAsideUnusable(const fs::path& path, std::string_view why)
{
    // symlink_status does not follow links, so a link to nowhere still counts as something to set
    // aside.
    if (std::error_code none; !fs::exists(fs::symlink_status(path, none)))
        return;
    Log::Warning("{} cannot be used: {}", path.string(), why);
    try {
        SetAside(path);
    } catch (const fs::filesystem_error& error) {
        Log::Error("{} cannot be set aside: {}", path.string(), error.code().message());
    }
}

std::optional<std::string> ReadUsableFile(const fs::path& path, std::uintmax_t largest, const UsableText& usable)
{
    Reading reading = Read(path, largest);
    std::string why = std::move(reading.unusable);
    if (reading.bytes && usable(*reading.bytes, why))
        return std::move(reading.bytes);
    // A check may refuse without a word; left empty, the reason would pass for a missing file
    // below.
    if (reading.bytes && why.empty())
        why = "its reader cannot use what it says";
    if (!why.empty())
        SetAsideUnusable(path, why);
    return std::nullopt;
}

std::optional<Json> ReadUsableJson(const fs::path& path, std::uintmax_t largest, const UsableJson& usable)
{
    std::optional<Json> document;
    ReadUsableFile(path, largest, [&](std::string_view bytes, std::string& why) {
        try {
            document = ParseJson(bytes, RepeatedKeys::Refused);
        } catch (const std::exception& error) {
            why = std::string{"no JSON: "} + error.what();
            return false;
        }
        if (!usable(*document, why)) {
            if (why.empty())
                why = "JSON of another shape";
            // Without this the refused document would still be returned at the end.
            document.reset();
            return false;
        }
        return true;
    });
    return document;
}

} // namespace lorimel
