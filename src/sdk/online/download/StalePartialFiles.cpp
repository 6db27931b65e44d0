#include "sdk/online/download/StalePartialFiles.h"

#include "engine/core/Background.h"

#include <chrono>
#include <future>
#include <mutex>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialExtension = ".temp";

std::mutex walking;
std::future<void> walk;

void Walk(const fs::path& folder, const std::unordered_set<std::string>& listed)
{
    const fs::file_time_type began = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         !error && entry != end; entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::string name = path.filename().string();
        std::error_code ignored;
        if (!name.ends_with(kPartialExtension) || !entry->is_regular_file(ignored) || entry->is_symlink(ignored))
            continue;
        const std::string relative = path.lexically_relative(folder).generic_string();
        const std::string bundle = relative.substr(0, relative.size() - kPartialExtension.size());
        if (listed.contains(bundle) || fs::last_write_time(path, ignored) >= began)
            continue;
        fs::remove(path, ignored);
    }
}

} // namespace

void RemoveStalePartialFiles(fs::path folder, std::unordered_set<std::string> listed)
{
    const std::lock_guard lock{walking};
    if (walk.valid() && walk.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    // Nothing is logged from the walk: the log's handlers belong to the main thread. What cannot be removed now is
    // tried again at the next start.
    walk = Background::Run([folder = std::move(folder), listed = std::move(listed)] {
        try {
            Walk(folder, listed);
        } catch (const std::exception&) {
        }
    });
}

void FinishRemovingStalePartialFiles()
{
    const std::lock_guard lock{walking};
    if (walk.valid())
        walk.wait();
}

} // namespace lorimel
