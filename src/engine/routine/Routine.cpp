/*
 * Runs coroutines by hand, one wait at a time, with handles that count references to a shared
 * promise, whose frame dies with the last of them. Errors travel through the promise in both
 * directions: out of the body to whoever steps it, and from StepWithError into the pending yield.
 */
#include "engine/routine/Routine.h"

namespace lorimel {

using Frame = std::coroutine_handle<RoutinePromise>;

Routine::Routine(RoutinePromise& promise) : promise_(&promise)
{
    ++promise_->references_;
}

Routine::Routine(const Routine& other) : promise_(other.promise_)
{
    if (promise_)
        ++promise_->references_;
}

Routine& Routine::operator=(Routine other) noexcept
{
    // The old run leaves with the parameter, after this handle already holds the new one.
    std::swap(promise_, other.promise_);
    return *this;
}

Routine::~Routine()
{
    if (promise_ && --promise_->references_ == 0)
        Frame::from_promise(*promise_).destroy();
}

bool Routine::Step()
{
    if (!promise_ || Frame::from_promise(*promise_).done())
        return false;
    if (promise_->stepping_)
        throw std::logic_error("a routine cannot step itself");

    // The routine may drop the very variable that this call came through.
    const Routine self = *this;
    RoutinePromise& promise = *self.promise_;
    const Frame frame = Frame::from_promise(promise);
    // Lets go of what the last wait held, such as a nested routine, before the body goes on.
    promise.yielded_ = {};
    promise.stepping_ = true;
    frame.resume();
    // Reached even when the body throws, since the promise catches the exception and keeps it for
    // the next line.
    promise.stepping_ = false;
    promise.ThrowPendingError();
    return !frame.done();
}

bool Routine::StepWithError(std::exception_ptr error)
{
    if (!promise_ || Frame::from_promise(*promise_).done())
        std::rethrow_exception(error);
    promise_->error_ = std::move(error);
    return Step();
}

const Wait& Routine::Yielded() const
{
    if (!promise_)
        NullReference::Throw("[Routine]");
    return promise_->yielded_;
}

Wait::Wait(While wait) : Wait(Until{[busy = std::move(wait.busy)] { return !busy(); }}) {}

RoutinePromise::Resumption RoutinePromise::yield_value(Wait wait)
{
    yielded_ = std::move(wait);
    return {{}, *this};
}

void RoutinePromise::ThrowPendingError()
{
    // Cleared before it is thrown, so one error is not delivered twice.
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}

} // namespace lorimel
