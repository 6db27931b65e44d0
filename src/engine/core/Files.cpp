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

bool StaysInsideFolder(std::string_view relativePath)
{
    const std::vector<std::string> steps = Split(ReplaceAll(relativePath, "\\", "/"), '/');
    return !steps.front().empty() && relativePath.find('\0') == relativePath.npos &&
           std::find(steps.begin(), steps.end(), "..") == steps.end();
}

} // namespace lorimel
