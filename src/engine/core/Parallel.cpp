#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lorimel {
namespace {

/// More would mostly wait for one another, and take cores from the software renderer that draws next.
constexpr unsigned kMostHelpers = 3;

/// A helper that the system has set aside in the middle of a call keeps the caller waiting. After a wait longer
/// than this, the caller works alone for a number of jobs, twice as many each time it happens again, and half as
/// many again after a long run of jobs without one.
constexpr std::chrono::microseconds kLongestWait{400};
constexpr int kFewestJobsAlone = 16;
constexpr int kMostJobsAlone = 4096;
constexpr int kJobsToForgive = 1024;

struct Job {
    const std::function<void(std::size_t)>* work;
    std::size_t count;
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;

    void Work()
    {
        for (std::size_t index = 0; (index = next.fetch_add(1)) < count;) {
            try {
                (*work)(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    }
};

/// Threads that sleep until there is a job, and then take its calls one by one, as the caller does.
class Helpers {
public:
    Helpers() : process_(getpid())
    {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
        for (unsigned i = 0; i < count; ++i)
            std::thread([this] { Serve(); }).detach();
        hasThreads_ = count > 0;
    }

    /// A forked child has none of its parent's threads.
    bool IsOfThisProcess() const { return process_ == getpid(); }
    bool HasThreads() const { return hasThreads_; }

    void Run(Job& job)
    {
        if (jobsAlone_ > 0) {
            --jobsAlone_;
            job.Work();
            return;
        }
        {
            const std::scoped_lock lock(mutex_);
            job_ = &job;
            ++generation_;
        }
        wake_.notify_all();
        job.Work();
        const auto waitFrom = std::chrono::steady_clock::now();
        {
            std::unique_lock lock(mutex_);
            idle_.wait(lock, [this] { return busy_ == 0; });
            job_ = nullptr;
        }
        NoteWait(std::chrono::steady_clock::now() - waitFrom);
    }

private:
    void NoteWait(std::chrono::steady_clock::duration waited)
    {
        if (waited > kLongestWait) {
            jobsAlone_ = penalty_;
            penalty_ = std::min(penalty_ * 2, kMostJobsAlone);
            jobsWithoutWait_ = 0;
        } else if (++jobsWithoutWait_ >= kJobsToForgive) {
            penalty_ = std::max(penalty_ / 2, kFewestJobsAlone);
            jobsWithoutWait_ = 0;
        }
    }

    void Serve()
    {
        std::uint64_t served = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return job_ && generation_ != served; });
            served = generation_;
            Job& job = *job_;
            ++busy_;
            lock.unlock();
            job.Work();
            lock.lock();
            if (--busy_ == 0)
                idle_.notify_all();
        }
    }

    const pid_t process_;
    bool hasThreads_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job* job_ = nullptr;
    std::uint64_t generation_ = 0;
    int busy_ = 0;

    /// The caller's own.
    int jobsAlone_ = 0;
    int penalty_ = kFewestJobsAlone;
    int jobsWithoutWait_ = 0;
};

/// Never destroyed: the threads sleep on it until the process ends.
Helpers& CurrentHelpers()
{
    static Helpers* helpers = new Helpers();
    if (!helpers->IsOfThisProcess())
        helpers = new Helpers();
    return *helpers;
}

} // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    Job job{.work = &work, .count = count};
    // Telling whether the helpers are this process's own takes a call to the system, which most callers, with one
    // call or none to make, can do without.
    Helpers* const helpers = count > 1 ? &CurrentHelpers() : nullptr;
    if (helpers && helpers->HasThreads())
        helpers->Run(job);
    else
        job.Work();
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace lorimel
