#include "sdk/online/download/StalePartialFiles.h"

#include "engine/core/Background.h"

#include <chrono>
#include <future>
#include <mutex>
#include <stop_token>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialExtension = ".temp";

/// The walk under way. A game that quits stops it where it is, rather than wait for it beside a folder of a million
/// pictures: what it has not reached is looked at again at the next start.
struct Walking {
    std::mutex mutex;
    std::stop_source stop;
    std::future<void> walk;

    ~Walking() { stop.request_stop(); }
};

Walking& TheWalk()
{
    static Walking walking;
    return walking;
}

void Walk(const fs::path& folder, const std::unordered_set<std::string>& listed, const std::stop_token& stop)
{
    const fs::file_time_type began = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         !error && !stop.stop_requested() && entry != end; entry.increment(error)) {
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
    Walking& walking = TheWalk();
    const std::lock_guard lock{walking.mutex};
    if (walking.walk.valid() && walking.walk.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    // Nothing is logged from the walk: the log's handlers belong to the main thread. What cannot be removed now is
    // tried again at the next start.
    walking.walk =
        Background::Run([folder = std::move(folder), listed = std::move(listed), stop = walking.stop.get_token()] {
            try {
                Walk(folder, listed, stop);
            } catch (const std::exception&) {
            }
        });
}

void FinishRemovingStalePartialFiles()
{
    Walking& walking = TheWalk();
    const std::lock_guard lock{walking.mutex};
    if (walking.walk.valid())
        walking.walk.wait();
}

void StopRemovingStalePartialFiles()
{
    Walking& walking = TheWalk();
    walking.stop.request_stop();
    FinishRemovingStalePartialFiles();
    walking.stop = {};
}

} // namespace lorimel
