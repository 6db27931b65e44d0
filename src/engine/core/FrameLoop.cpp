/*
 * Drives a frame through a fixed order of steps: time, a pending scene load, input, fixed steps,
 * updates, routines, animation, late updates, layout, and last the destruction of objects and the
 * closing systems. Systems of a phase run in the order they were added, each guarded, so that one
 * that throws does not stop the next.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Immortal.h"
#include "engine/object/ComponentTicker.h"
#include "engine/object/Scene.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <array>
#include <deque>

namespace lorimel {

namespace {

struct Loop {
    // A deque, since appending leaves its elements where they are: a system that adds another to
    // its own phase is not moved while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<int>(FramePhase::Finished) + 1> systems;
    double owedFixedSeconds = 0;
};

void RunSystems(FramePhase phase)
{
    // By index: a system may add another.
    const auto& systems = Immortal<Loop>().systems[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i)
        Guard(systems[i]);
}

void RunFixedSteps()
{
    double& owed = Immortal<Loop>().owedFixedSeconds;
    // What is left over carries to the next frame: with a step of 0.02, 0.05 owed runs two and
    // keeps 0.01.
    for (owed += Time::Delta(); owed >= FrameLoop::kFixedStepSeconds; owed -= FrameLoop::kFixedStepSeconds)
        ComponentTicker::Run(Tick::FixedStep);
}

} // namespace

void FrameLoop::Step(float unscaledDelta)
{
    // Comes first, as the fixed steps read this frame's delta.
    Time::BeginFrame(unscaledDelta);
    Guard(Scene::FinishPendingLoad);
    RunSystems(FramePhase::Input);
    RunFixedSteps();
    ComponentTicker::Run(Tick::Update);
    RoutineScheduler::ResumeDue();
    RunSystems(FramePhase::Animation);
    ComponentTicker::Run(Tick::LateUpdate);
    RunSystems(FramePhase::Layout);
    RoutineScheduler::ResumeAtEndOfFrame();
    Scene::FinishDestruction();
    RunSystems(FramePhase::Finished);
}

void FrameLoop::Restart()
{
    // The frames go on counting, so that a frame number kept from before never comes round again.
    Time::scale_ = 1;
    Time::delta_ = Time::unscaledDelta_ = 0;
    Time::now_ = Time::unscaledNow_ = 0;
    Immortal<Loop>().owedFixedSeconds = 0;
}

void FrameLoop::On(FramePhase phase, std::function<void()> system)
{
    Immortal<Loop>().systems[static_cast<int>(phase)].push_back(std::move(system));
}

void FrameLoop::NotifyPause(bool paused)
{
    ComponentTicker::Notify(&Component::OnPause, paused);
}

void FrameLoop::NotifyFocus(bool focused)
{
    ComponentTicker::Notify(&Component::OnFocus, focused);
}

} // namespace lorimel
