#include "sdk/online/bundles/BundleDigests.h"

#include "engine/core/Background.h"
#include "engine/core/OpenFile.h"
#include "engine/time/Time.h"
#include "sdk/core/crypto/Digest.h"

#include <pthread.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <mutex>
#include <tuple>

namespace lorimel {
namespace {

/// How long after the game's start the first digests are taken.
constexpr double kQuietAfterSeconds = 3;

/// What tells a file at a path from another put in its place.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    static std::optional<Stamp> Of(const std::filesystem::path& path)
    {
        struct stat status{};
        if (::stat(path.c_str(), &status) != 0)
            return std::nullopt;
        constexpr std::int64_t kNanos = 1'000'000'000;
        return Stamp{status.st_dev, status.st_ino, status.st_size,
                     status.st_mtim.tv_sec * kNanos + status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec * kNanos + status.st_ctim.tv_nsec};
    }
    bool operator==(const Stamp&) const = default;
};

struct Watched {
    std::string name;
    std::filesystem::path path;
    Stamp stamp;
    std::shared_ptr<const OpenFile> file;
    std::string digest;
};

struct State {
    /// A quit does not wait for the digests of every bundle opened.
    ~State() { stopping = true; }

    std::atomic<bool> stopping = false;
    std::mutex lock;
    /// By path: the file last watched there.
    std::map<std::filesystem::path, Stamp> seen;
    std::vector<Watched> waiting;
    BackgroundJob<std::vector<Watched>> job;
    /// Taken by a job that a fork waited for.
    std::vector<Watched> done;
    /// In a process forked from the game, which takes none.
    bool forked = false;
};

State& TheState();

/// A process forked while a digest is being taken would hold a job whose thread it does not have, and wait for it for
/// ever: the fork waits for it first, and holds the lock so that no other thread is inside it at the fork.
void FinishBeforeAFork()
{
    State& state = TheState();
    if (state.job.valid()) {
        std::vector<Watched> taken = state.job.get();
        std::ranges::move(taken, std::back_inserter(state.done));
    }
    state.lock.lock();
}

void AfterAForkHere()
{
    TheState().lock.unlock();
}

/// The digests are the game's to take: a process forked from it, as the solver's workers are, would read every bundle
/// again, and one that runs on a clock of its own waits for that work at every frame.
void AfterAForkInTheChild()
{
    State& state = TheState();
    state.forked = true;
    state.waiting.clear();
    state.done.clear();
    state.lock.unlock();
}

State& TheState()
{
    static State state;
    static const bool forks = ::pthread_atfork(FinishBeforeAFork, AfterAForkHere, AfterAForkInTheChild) == 0;
    static_cast<void>(forks);
    return state;
}

std::vector<Watched> Digested(std::vector<Watched> files)
{
    for (Watched& watched : files) {
        if (TheState().stopping)
            break;
        try {
            watched.digest = Digest::Md5Hex(watched.file->Read(0, watched.file->Size()));
        } catch (const std::exception&) {
            // A file that can no longer be read is found where it is read next.
        }
        watched.file.reset();
    }
    return files;
}

} // namespace

void BundleDigests::Watch(const std::string& name, const std::filesystem::path& path,
                          std::shared_ptr<const OpenFile> file)
{
    const std::optional<Stamp> stamp = Stamp::Of(path);
    if (!stamp || !file || std::cmp_not_equal(stamp->size, file->Size()))
        return;
    State& state = TheState();
    const std::lock_guard guard{state.lock};
    if (state.forked)
        return;
    if (const auto seen = state.seen.find(path); seen != state.seen.end() && seen->second == *stamp)
        return;
    state.seen[path] = *stamp;
    state.waiting.push_back({name, path, *stamp, std::move(file), {}});
}

std::vector<BundleDigests::Taken> BundleDigests::Collect()
{
    State& state = TheState();
    std::vector<Watched> done = std::exchange(state.done, {});
    if (state.job.IsReady())
        std::ranges::move(state.job.get(), std::back_inserter(done));
    std::vector<Taken> taken;
    for (const Watched& watched : done) {
        if (!watched.digest.empty() && Stamp::Of(watched.path) == watched.stamp)
            taken.push_back({watched.name, watched.digest});
    }
    const std::lock_guard guard{state.lock};
    // Not while the start opens its first screens, whose frames the thread would slow down on a busy machine.
    if (!state.job.valid() && !state.waiting.empty() && Time::UnscaledNow() >= kQuietAfterSeconds)
        state.job = Background::Run(
            [files = std::exchange(state.waiting, {})]() mutable { return Digested(std::move(files)); });
    return taken;
}

void BundleDigests::Stop()
{
    State& state = TheState();
    if (!state.job.valid())
        return;
    state.stopping = true;
    std::vector<Watched> taken = state.job.get();
    state.stopping = false;
    const std::lock_guard guard{state.lock};
    for (Watched& watched : taken) {
        if (watched.digest.empty())
            state.seen.erase(watched.path);
        else
            state.done.push_back(std::move(watched));
    }
}

void BundleDigests::Reset()
{
    State& state = TheState();
    if (state.job.valid())
        state.job.get();
    const std::lock_guard guard{state.lock};
    state.seen.clear();
    state.waiting.clear();
    state.done.clear();
}

} // namespace lorimel
