#include "engine/core/Files.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace lorimel {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file{path, std::ios::binary};
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes)
{
    static std::atomic<unsigned> drafts = 0;
    const fs::path draft = fmt::format("{}.{}-{}.part", path.string(), getpid(), ++drafts);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    std::ofstream file{draft, std::ios::binary};
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file) {
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

void CopyForOwner(const fs::path& from, const fs::path& to)
{
    // The library gives the copy the source's mode.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

bool StaysInsideFolder(std::string_view relativePath)
{
    const std::vector<std::string> steps = Split(ReplaceAll(relativePath, "\\", "/"), '/');
    return !steps.front().empty() && relativePath.find('\0') == relativePath.npos &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

} // namespace lorimel
