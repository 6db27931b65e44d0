#pragma once

#include "engine/object/Handle.h"

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace lorimel {

class RoutinePromise;
class Wait;

/// Work that spans frames: a coroutine that says with `co_yield` what it waits for. Calling one runs nothing yet;
/// hand it to Component::StartRoutine, yield it from another routine, or step it by hand. Copies share one run.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle. A member routine keeps
/// its object's memory alive, if that is an Object or is owned through enable_shared_from_this.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return promise_ != nullptr; }

    /// Runs to the next wait. False when the routine has ended instead. Its exceptions reach the caller.
    bool Step();

    /// Like Step, but the pending `co_yield` throws `error`.
    bool StepWithError(std::exception_ptr error);

    /// What the last step yielded.
    const Wait& Yielded() const;

private:
    friend class RoutinePromise;

    explicit Routine(RoutinePromise& promise);

    RoutinePromise* promise_ = nullptr;
};

struct RunningRoutine;

/// A started routine. An empty handle counts as one that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return run_ != nullptr; }
    bool IsRunning() const;

    /// Its locals are destroyed at once or, when it is stopping itself, at its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::shared_ptr<RunningRoutine> run) : run_(std::move(run)) {}

    std::shared_ptr<RunningRoutine> run_;
};

struct NextFrame {};

/// Resumes after this frame's late updates, before its objects are destroyed.
struct EndOfFrame {};

/// Game time, and never less than a frame.
struct Seconds {
    double seconds;
};

/// Unscaled time, and never less than a frame.
struct RealSeconds {
    double seconds;
};

/// Tested at once, and then once a frame.
struct Until {
    std::function<bool()> done;
};

struct While {
    std::function<bool()> busy;
};

/// What a routine yielded. A nested routine starts at once, and its caller goes on in the frame in which it ends;
/// an exception in it is thrown from the caller's `co_yield`. An enum, number or text waits a frame, and means
/// something only to code that steps the routine by hand.
class Wait {
public:
    using Kind = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine, RoutineHandle, std::any>;

    Wait() = default;
    Wait(NextFrame) {}
    Wait(EndOfFrame wait) : kind_(std::in_place_type<EndOfFrame>, wait) {}
    Wait(Seconds wait) : kind_(std::in_place_type<Seconds>, wait) {}
    Wait(RealSeconds wait) : kind_(std::in_place_type<RealSeconds>, wait) {}
    Wait(Until wait) : kind_(std::in_place_type<Until>, std::move(wait)) {}
    Wait(While wait);
    Wait(Routine nested) : kind_(std::in_place_type<Routine>, std::move(nested)) {}
    Wait(RoutineHandle started) : kind_(std::in_place_type<RoutineHandle>, std::move(started)) {}

    template <class T>
        requires std::is_enum_v<T> || std::is_arithmetic_v<T> || std::same_as<T, std::string>
    Wait(T value) : kind_(std::in_place_type<std::any>, std::move(value))
    {
    }

    /// The yielded wait or value when it is a T, else null.
    template <class T>
    const T* As() const
    {
        if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>)
            return std::get_if<T>(&kind_);
        else
            return std::any_cast<T>(std::get_if<std::any>(&kind_));
    }

private:
    Kind kind_;
};

/// The compiler's side of Routine.
class RoutinePromise {
public:
    RoutinePromise() = default;

    template <class Self, class... Args>
    RoutinePromise(Self& self, Args&...)
    {
        if constexpr (std::derived_from<std::remove_cv_t<Self>, Object>)
            pin_ = Pin<const Object>{&self};
        else if constexpr (requires { self.weak_from_this(); })
            sharedOwner_ = self.weak_from_this().lock();
    }

    struct Resumption : std::suspend_always {
        RoutinePromise& promise;
        void await_resume() const { promise.ThrowPendingError(); }
    };

    Routine get_return_object() { return Routine{*this}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    Resumption yield_value(Wait wait);
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    /// Lets a routine yield anything that knows its own end, such as a tween.
    template <class T>
        requires requires(const T& t) { Wait{t.AsWait()}; }
    Resumption yield_value(const T& waitable)
    {
        return yield_value(Wait{waitable.AsWait()});
    }

    template <class T>
    void await_transform(T&&) = delete;

private:
    friend class Routine;

    void ThrowPendingError();

    Pin<const Object> pin_;
    std::shared_ptr<const void> sharedOwner_;
    Wait yielded_;
    std::exception_ptr error_;
    int references_ = 0;
    bool stepping_ = false;
};

} // namespace lorimel
