#include "engine/core/FolderSweep.h"

#include "engine/core/Background.h"
#include "engine/core/Immortal.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

/// A folder moved aside, and where it lay; nothing for one that an earlier run left.
struct Moved {
    fs::path path;
    fs::path origin;
};

struct Sweeping {
    std::mutex mutex;
    std::stop_source stop;
    std::deque<Moved> waiting;
    /// The asides whose leftovers are yet to be looked for.
    std::deque<fs::path> asides;
    /// Those looked through, which go too once empty: nothing is left of a removal but what it could not remove.
    std::vector<fs::path> looked;
    /// Whether the removal takes up what is waiting; set and cleared under the mutex, so that nothing waits unseen.
    bool running = false;
    BackgroundJob<void> removal;
};

Sweeping& TheSweep()
{
    return Immortal<Sweeping>();
}

/// What was set aside goes back where it lay, beside what replaced the folder; where that cannot be, it stays.
void PutBack(const fs::path& entry, const fs::path& origin)
{
    std::error_code ignored;
    fs::create_directories(origin.parent_path(), ignored);
    if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, origin.c_str(), RENAME_NOREPLACE) != 0 && errno == EINVAL &&
        !fs::exists(fs::symlink_status(origin, ignored)))
        fs::rename(entry, origin, ignored);
}

/// Removes what lies in `folder`, but for what was set aside, which goes back below `origin` when there is one. Gives
/// the first entry that could not be removed.
std::optional<FileFailure> RemoveBeneath(const fs::path& folder, const fs::path& origin, const std::stop_token& stop)
{
    std::optional<FileFailure> first;
    const auto note = [&first](const fs::path& path, std::error_code error) {
        if (error && error != std::errc::no_such_file_or_directory && !first)
            first = FileFailure{path, error};
    };
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end && !stop.stop_requested();
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (IsSetAside(path.filename().string())) {
            if (!origin.empty())
                PutBack(path, origin / path.filename());
            continue;
        }
        std::error_code failed;
        if (entry->is_directory(failed) && !entry->is_symlink(failed)) {
            const std::optional<FileFailure> inside =
                RemoveBeneath(path, origin.empty() ? origin : origin / path.filename(), stop);
            if (inside && !first)
                first = inside;
        }
        if (stop.stop_requested())
            break;
        fs::remove(path, failed);
        // A folder that still holds something is left; what it holds said why.
        if (failed != std::errc::directory_not_empty)
            note(path, failed);
    }
    note(folder, error);
    return first;
}

std::optional<Moved> NextToRemove(Sweeping& sweeping, const std::stop_token& stop)
{
    const std::lock_guard lock{sweeping.mutex};
    while (!stop.stop_requested() && sweeping.waiting.empty() && !sweeping.asides.empty()) {
        // What a run that stopped left in the aside: nothing says where its set-aside entries lay, so they stay.
        const fs::path aside = sweeping.asides.front();
        sweeping.asides.pop_front();
        sweeping.looked.push_back(aside);
        std::error_code error;
        for (fs::directory_iterator entry{aside, error}, end; !error && entry != end; entry.increment(error))
            sweeping.waiting.push_back({entry->path(), {}});
    }
    if (stop.stop_requested() || sweeping.waiting.empty()) {
        for (const fs::path& aside : std::exchange(sweeping.looked, {})) {
            std::error_code ignored;
            fs::remove(aside, ignored);
        }
        sweeping.running = false;
        return std::nullopt;
    }
    Moved next = sweeping.waiting.front();
    sweeping.waiting.pop_front();
    return next;
}

void RemoveAll(Sweeping& sweeping, const std::stop_token& stop)
{
    while (true) {
        const std::optional<Moved> next = NextToRemove(sweeping, stop);
        if (!next)
            return;
        RemoveBeneath(next->path, next->origin, stop);
        std::error_code ignored;
        fs::remove(next->path, ignored);
    }
}

/// A name in `aside` that nothing has.
std::optional<FileFailure> MoveInto(const fs::path& folder, const fs::path& aside, fs::path& moved)
{
    std::error_code error;
    fs::create_directories(aside, error);
    if (error)
        return FileFailure{aside, error};
    for (int number = 1;; ++number) {
        moved = aside / std::to_string(number);
        if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, moved.c_str(), RENAME_NOREPLACE) == 0)
            return std::nullopt;
        if (errno == EINVAL) {
            if (fs::exists(fs::symlink_status(moved, error)))
                continue;
            if (::rename(folder.c_str(), moved.c_str()) == 0)
                return std::nullopt;
        }
        if (errno != EEXIST && errno != ENOTEMPTY)
            return FileFailure{folder, {errno, std::system_category()}};
    }
}

void StartRemoving(Sweeping& sweeping)
{
    if (!std::exchange(sweeping.running, true))
        sweeping.removal =
            Background::Run([&sweeping, stop = sweeping.stop.get_token()] { RemoveAll(sweeping, stop); });
}

} // namespace

void FolderSweep::TakeUp(const fs::path& aside)
{
    Sweeping& sweeping = TheSweep();
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(aside, error)))
        return;
    const std::lock_guard lock{sweeping.mutex};
    sweeping.asides.push_back(aside);
    StartRemoving(sweeping);
}

std::optional<FileFailure> FolderSweep::Clear(const fs::path& folder, const fs::path& aside, bool remake)
{
    Sweeping& sweeping = TheSweep();
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return std::nullopt;
    const std::lock_guard lock{sweeping.mutex};
    fs::path moved;
    if (std::optional<FileFailure> failure = MoveInto(folder, aside, moved))
        return failure;
    sweeping.waiting.push_back({moved, folder});
    sweeping.asides.push_back(aside);
    StartRemoving(sweeping);
    if (remake) {
        fs::create_directory(folder, error);
        if (error)
            return FileFailure{folder, error};
    }
    return std::nullopt;
}

BackgroundJob<std::optional<FileFailure>> FolderSweep::EmptyInPlace(fs::path folder)
{
    return Background::Run(
        [folder = std::move(folder), stop = TheSweep().stop.get_token()] { return RemoveBeneath(folder, {}, stop); });
}

void FolderSweep::Finish()
{
    Sweeping& sweeping = TheSweep();
    BackgroundJob<void> removal;
    {
        const std::lock_guard lock{sweeping.mutex};
        removal = std::move(sweeping.removal);
    }
}

void FolderSweep::Stop()
{
    Sweeping& sweeping = TheSweep();
    sweeping.stop.request_stop();
    Finish();
    const std::lock_guard lock{sweeping.mutex};
    sweeping.waiting.clear();
    sweeping.asides.clear();
    sweeping.running = false;
    sweeping.stop = {};
}

} // namespace lorimel
