#include "sdk/online/download/StalePartialFiles.h"

#include "engine/core/Background.h"
#include "engine/core/SetAside.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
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
    BackgroundJob<void> walk;
    /// What the latest walk counted, and of which folder.
    fs::path folder;
    std::atomic<std::int64_t> bytes = 0;

    ~Walking() { stop.request_stop(); }
};

Walking& TheWalk()
{
    static Walking walking;
    return walking;
}

/// Counts the plain files below `folder`, and removes the partial files that `listed` leaves out or that are empty.
/// With no list, it only counts.
void Walk(const fs::path& folder, const std::unordered_set<std::string>* listed, const std::stop_token& stop,
          std::atomic<std::int64_t>& counted)
{
    const fs::file_time_type began = fs::file_time_type::clock::now();
    std::int64_t bytes = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         !error && !stop.stop_requested() && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored))
            continue;
        const std::uintmax_t size = entry->file_size(ignored);
        const std::int64_t held = ignored ? 0 : static_cast<std::int64_t>(size);
        const fs::path& path = entry->path();
        const std::string name = path.filename().string();
        // What was set aside as damaged is kept to be looked at, not downloaded: counted, a huge one would leave no
        // room for any download again.
        if (IsSetAside(name))
            continue;
        if (!listed || !name.ends_with(kPartialExtension)) {
            bytes += held;
            continue;
        }
        const std::string relative = path.lexically_relative(folder).generic_string();
        const std::string bundle = relative.substr(0, relative.size() - kPartialExtension.size());
        // An empty one holds nothing to resume from: a run that ended before the first byte left it.
        if ((listed->contains(bundle) && held > 0) || fs::last_write_time(path, ignored) >= began) {
            bytes += held;
            continue;
        }
        if (!fs::remove(path, ignored))
            bytes += held;
    }
    counted = bytes;
}

/// Runs `Walk` in the background; the caller holds the walk's mutex.
void StartWalk(Walking& walking, fs::path folder, std::optional<std::unordered_set<std::string>> listed)
{
    walking.folder = folder;
    // Nothing is logged from the walk: the log's handlers belong to the main thread. What cannot be removed now is
    // tried again at the next start.
    walking.walk = Background::Run([folder = std::move(folder), listed = std::move(listed),
                                    stop = walking.stop.get_token(), &counted = walking.bytes] {
        try {
            Walk(folder, listed ? &*listed : nullptr, stop, counted);
        } catch (const std::exception&) {
        }
    });
}

} // namespace

void RemoveStalePartialFiles(fs::path folder, std::unordered_set<std::string> listed)
{
    Walking& walking = TheWalk();
    const std::lock_guard lock{walking.mutex};
    if (walking.walk.valid() && !walking.walk.IsReady())
        return;
    StartWalk(walking, std::move(folder), std::move(listed));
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
    const std::lock_guard lock{walking.mutex};
    if (walking.walk.valid())
        walking.walk.wait();
    // What a stopped walk counted is not the whole folder: the next count walks it again.
    walking.folder.clear();
    walking.stop = {};
}

std::optional<std::int64_t> CountedFolderBytes(const fs::path& folder)
{
    Walking& walking = TheWalk();
    const std::lock_guard lock{walking.mutex};
    const auto underWay = [&walking] { return walking.walk.valid() && !walking.walk.IsReady(); };
    const bool running = underWay();
    if (!running && (!walking.walk.valid() || walking.folder != folder))
        StartWalk(walking, folder, std::nullopt);
    if (running || underWay() || walking.folder != folder)
        return std::nullopt;
    return walking.bytes.load();
}

std::int64_t WalkedFolderBytes(const fs::path& folder)
{
    Walking& walking = TheWalk();
    const std::lock_guard lock{walking.mutex};
    if (!walking.walk.valid() || walking.folder != folder) {
        if (walking.walk.valid())
            walking.walk.wait();
        StartWalk(walking, folder, std::nullopt);
    }
    walking.walk.wait();
    return walking.bytes;
}

} // namespace lorimel
