/*
 * Keeps the started routines in one list and advances those whose waits are over. Begin turns a
 * yielded wait into a state, IsDue and MayResume decide whether to go on, and Advance steps the
 * top of the stack until something has to be waited for. ResumeDue handles the frame's ordinary
 * waits, and ResumeAtEndOfFrame the rest, after which it drops the ended runs.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Immortal.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace lorimel {

/// A started routine, with the nested ones that it is waiting for stacked on top of it.
struct RunningRoutine {
    enum class Awaiting { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Handle<Component> host;
    std::vector<Routine> stack;
    Awaiting awaiting = Awaiting::Frame;
    std::int64_t lastFrame = 0;
    double wakeTime = 0;
    bool stepping = false;
    bool ended = false;

    bool MayResume() const { return !ended && !stepping && host && !host->IsDoomed(); }
    bool IsDue() const;
    void Advance();
    void End();

private:
    /// Notes what the top routine yielded. True when there is nothing to wait for.
    bool Begin(const Wait& wait);
    static bool IsMet(const Wait& condition);
};

namespace {

/// Frame times are floats, and their sum may fall a hair short of a wait that they were meant to fill.
constexpr double kTimeTolerance = 1e-5;

struct Schedule {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace

bool RunningRoutine::IsDue() const
{
    // The frame check makes even a wait of zero seconds last until the next frame. End-of-frame
    // waits are left to ResumeAtEndOfFrame, which has no such check and so can resume them in the
    // frame that yielded them.
    if (awaiting == Awaiting::EndOfFrame || lastFrame == Time::FrameCount())
        return false;
    if (awaiting == Awaiting::GameTime)
        return Time::Now() + kTimeTolerance >= wakeTime;
    if (awaiting == Awaiting::RealTime)
        return Time::UnscaledNow() + kTimeTolerance >= wakeTime;
    return true;
}

// Goes round while there is nothing to wait for: a nested routine is stepped as soon as it is
// pushed, and when it ends its caller goes on in the same call. An exception removes the routine
// that threw it and is thrown into the one below; with none left, it goes to Guard.
void RunningRoutine::Advance()
{
    stepping = true;
    lastFrame = Time::FrameCount();
    std::exception_ptr error;
    bool goOn = true;
    while (goOn && !ended && !stack.empty()) {
        try {
            // When the condition itself throws, the state is still Condition, so a pending error
            // skips the test and reaches the caller's yield.
            if (awaiting == Awaiting::Condition && !error && !IsMet(stack.back().Yielded()))
                break;
            awaiting = Awaiting::Frame;
            if (error ? stack.back().StepWithError(std::exchange(error, nullptr)) : stack.back().Step())
                goOn = Begin(stack.back().Yielded()) && !host->IsDoomed();
            else
                stack.pop_back();
        } catch (...) {
            error = std::current_exception();
            stack.pop_back();
        }
    }
    stepping = false;

    if (error)
        Guard([&] { std::rethrow_exception(error); });
    // A Stop during the step could only set the flag; the frames are destroyed here, once nothing
    // runs in them.
    if (ended || stack.empty())
        End();
}

bool RunningRoutine::Begin(const Wait& wait)
{
    if (const auto* seconds = wait.As<Seconds>()) {
        awaiting = Awaiting::GameTime;
        wakeTime = Time::Now() + seconds->seconds;
    } else if (const auto* realSeconds = wait.As<RealSeconds>()) {
        awaiting = Awaiting::RealTime;
        wakeTime = Time::UnscaledNow() + realSeconds->seconds;
    } else if (wait.As<EndOfFrame>()) {
        awaiting = Awaiting::EndOfFrame;
    } else if (wait.As<Until>() || wait.As<RoutineHandle>()) {
        awaiting = Awaiting::Condition;
        // True sends Advance round again, which tests the condition at once.
        return true;
    } else if (const auto* nested = wait.As<Routine>(); nested && *nested) {
        stack.push_back(*nested);
        return true;
    }
    // Frame waits, plain values and empty routines end here, with the state that Advance set
    // beforehand.
    return false;
}

bool RunningRoutine::IsMet(const Wait& condition)
{
    if (const auto* started = condition.As<RoutineHandle>())
        return !started->IsRunning();
    const auto* until = condition.As<Until>();
    // An empty function counts as met, so it cannot hold a routine forever.
    return !until || !until->done || until->done();
}

void RunningRoutine::End()
{
    ended = true;
    if (stepping)
        return;
    // Moved out first: the destructors of the routines' locals may come back here.
    std::vector<Routine> frames = std::exchange(stack, {});
    // Popped one by one from the innermost, as a vector's own destructor promises no order.
    while (!frames.empty())
        frames.pop_back();
}

bool RoutineHandle::IsRunning() const
{
    return run_ && !run_->ended;
}

void RoutineHandle::Stop() const
{
    // The copy keeps the run alive if destroying its locals destroys this handle.
    if (const std::shared_ptr<RunningRoutine> run = run_)
        run->End();
}

RoutineHandle RoutineScheduler::Add(Component& host, Routine routine)
{
    auto run = std::make_shared<RunningRoutine>();
    run->host = &host;
    run->stack.push_back(std::move(routine));
    Immortal<Schedule>().routines.push_back(run);
    return RoutineHandle{std::move(run)};
}

void RoutineScheduler::RunFirstStep(const RoutineHandle& routine)
{
    routine.run_->Advance();
}

void RoutineScheduler::ResumeDue()
{
    auto& routines = Immortal<Schedule>().routines;
    // Advancing may start routines and so move the vector's storage, hence the index; the run
    // itself stays where it is. The count is taken first, so newcomers wait for a later call.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& run = *routines[i];
        if (run.IsDue() && run.MayResume())
            run.Advance();
    }
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    auto& routines = Immortal<Schedule>().routines;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& run = *routines[i];
        if (run.awaiting == RunningRoutine::Awaiting::EndOfFrame && run.MayResume())
            run.Advance();
    }
    // Erased after the loop, where no index can shift. Handles may still share an ended run.
    std::erase_if(routines, [](const auto& run) { return run->ended; });
}

} // namespace lorimel
