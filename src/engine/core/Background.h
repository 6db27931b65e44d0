/// Work that the game hands to another thread, such as reading a long text that a peer sent. It must not log or touch
/// the world: its result is taken up by the main thread. Whoever runs the game on a clock of its own waits for it as it
/// waits for a request in flight (`Http::Settle`), so that a run goes the same however busy the machine is.
#pragma once

#include "engine/core/BackgroundJob.h"

#include <cstddef>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace lorimel {

class Background {
public:
    /// Starts `work` on a thread of its own. It counts as running until its result, or what it threw, is stored.
    template <class Work>
    static BackgroundJob<std::invoke_result_t<Work>> Run(Work work)
    {
        using Result = std::invoke_result_t<Work>;
        std::packaged_task<Result()> task{std::move(work)};
        std::future<Result> result = task.get_future();
        Begin();
        try {
            std::thread thread{[task = std::move(task)]() mutable {
                // The task stores what the work returns or throws; only then does the work end.
                task();
                End();
            }};
            return {std::move(result), std::move(thread)};
        } catch (...) {
            End();
            throw;
        }
    }

    /// Held by a thread of the game's own that is no job, such as the start's walk beneath the data folder: the thread
    /// counts as running work until it lets go, so that a clock of its own waits for what it does to the folder too.
    class Counting {
    public:
        Counting() { Begin(); }
        Counting(Counting&& other) noexcept : counted_{std::exchange(other.counted_, false)} {}
        Counting& operator=(Counting&&) = delete;
        ~Counting()
        {
            if (counted_)
                End();
        }

    private:
        bool counted_ = true;
    };

    static std::size_t InFlight();
    /// Waits until no work is running.
    static void Settle();

private:
    static void Begin();
    static void End();
};

} // namespace lorimel
