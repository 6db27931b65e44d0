#include "sdk/online/download/StalePartialFiles.h"

#include "engine/core/Background.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartialExtension = ".temp";

std::mutex walking;
std::future<void> walk;
/// What the latest walk counted, and of which folder.
fs::path walkedFolder;
std::atomic<std::int64_t> walkedBytes = 0;

/// Counts the plain files below `folder`, and removes the partial files that `listed` leaves out or that are empty.
/// With no list, it only counts.
void Walk(const fs::path& folder, const std::unordered_set<std::string>* listed)
{
    const fs::file_time_type began = fs::file_time_type::clock::now();
    std::int64_t bytes = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored))
            continue;
        const std::uintmax_t size = entry->file_size(ignored);
        const std::int64_t held = ignored ? 0 : static_cast<std::int64_t>(size);
        const fs::path& path = entry->path();
        const std::string name = path.filename().string();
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
    walkedBytes = bytes;
}

/// Runs `Walk` in the background; the caller holds `walking`.
void StartWalk(fs::path folder, std::optional<std::unordered_set<std::string>> listed)
{
    walkedFolder = folder;
    // Nothing is logged from the walk: the log's handlers belong to the main thread. What cannot be removed now is
    // tried again at the next start.
    walk = Background::Run([folder = std::move(folder), listed = std::move(listed)] {
        try {
            Walk(folder, listed ? &*listed : nullptr);
        } catch (const std::exception&) {
        }
    });
}

} // namespace

void RemoveStalePartialFiles(fs::path folder, std::unordered_set<std::string> listed)
{
    const std::lock_guard lock{walking};
    if (walk.valid() && walk.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    StartWalk(std::move(folder), std::move(listed));
}

void FinishRemovingStalePartialFiles()
{
    const std::lock_guard lock{walking};
    if (walk.valid())
        walk.wait();
}

std::optional<std::int64_t> CountedFolderBytes(const fs::path& folder)
{
    const std::lock_guard lock{walking};
    const bool running = walk.valid() && walk.wait_for(std::chrono::seconds{0}) != std::future_status::ready;
    if (!running && (!walk.valid() || walkedFolder != folder))
        StartWalk(folder, std::nullopt);
    if (running || walk.wait_for(std::chrono::seconds{0}) != std::future_status::ready || walkedFolder != folder)
        return std::nullopt;
    return walkedBytes.load();
}

std::int64_t WalkedFolderBytes(const fs::path& folder)
{
    const std::lock_guard lock{walking};
    if (!walk.valid() || walkedFolder != folder) {
        if (walk.valid())
            walk.wait();
        StartWalk(folder, std::nullopt);
    }
    walk.wait();
    return walkedBytes;
}

} // namespace lorimel
