/// What `Background::Run` hands back: the work's result, read as a std::future's. The result is stored before the work
/// counts as ended, so that once `Background::Settle` has returned, every job it waited for is ready. Dropping a job,
/// or assigning another over it, waits for the work, which may hold references to its owner.
#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace lorimel {

template <class Result>
class BackgroundJob {
public:
    BackgroundJob() = default;
    BackgroundJob(std::future<Result> result, std::thread thread)
        : result_{std::move(result)}, thread_{std::move(thread)}
    {
    }
    BackgroundJob(BackgroundJob&&) noexcept = default;
    BackgroundJob& operator=(BackgroundJob&& other) noexcept
    {
        if (this != &other) {
            Join();
            result_ = std::move(other.result_);
            thread_ = std::move(other.thread_);
        }
        return *this;
    }
    ~BackgroundJob() { Join(); }

    bool valid() const { return result_.valid(); }
    void wait() const { result_.wait(); }
    template <class Rep, class Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& span) const
    {
        return result_.wait_for(span);
    }
    bool IsReady() const { return valid() && wait_for(std::chrono::seconds{0}) == std::future_status::ready; }
    /// The result, or what the work threw. The job is no longer valid afterwards.
    Result get()
    {
        Join();
        return result_.get();
    }

private:
    void Join()
    {
        if (thread_.joinable())
            thread_.join();
    }

    std::future<Result> result_;
    std::thread thread_;
};

} // namespace lorimel
