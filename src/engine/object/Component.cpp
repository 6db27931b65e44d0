/*
 * Moves a component through its stages and runs its hooks. Refresh is the centre: it calls
 * OnCreate the first time, then compares the owner's activity and enabled_ with running_, and
 * calls OnEnable or OnDisable when they differ. RunDestroyHooks ends the life, after which Refresh
 * and StartRoutine do nothing.
 */
#include "engine/object/Component.h"

#include "engine/core/Log.h"
#include "engine/object/ComponentTicker.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/routine/RoutineScheduler.h"

namespace lorimel {

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    // A dormant component only notes the flag. Its first Refresh reads it after OnCreate, so one
    // that is disabled by then gets no OnEnable.
    if (stage_ != Stage::Dormant)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!routine || stage_ == Stage::Destroyed)
        return {};
    if (!Owner().ActiveInHierarchy()) {
        Log::Info("No routine can start on {}, which is inactive", Owner().Path());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& started) { return !started.IsRunning(); });

    // Listed before its first step, which may already stop all of this component's routines.
    const RoutineHandle handle = RoutineScheduler::Add(*this, std::move(routine));
    routines_.push_back(handle);
    RoutineScheduler::RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines()
{
    // The list is emptied before the first Stop, so a call that comes back here does not change
    // the list being walked.
    for (const RoutineHandle& routine : std::exchange(routines_, {}))
        routine.Stop();
}

const RecordType* Component::Type() const
{
    const ComponentClass* registered = ClassRegistry::Find(typeid(*this));
    return registered ? registered->type : nullptr;
}

void Component::NotifyFieldsChanged()
{
    OnFieldsChanged();
    if (stage_ != Stage::Dormant)
        Refresh();
}

void Component::Refresh()
{
    if (stage_ == Stage::Creating || stage_ == Stage::Destroyed || Owner().IsTemplate())
        return;
    if (stage_ == Stage::Dormant) {
        stage_ = Stage::Creating;
        Guard([this] { OnCreate(); });
        stage_ = Stage::Created;
    }

    const bool active = Owner().ActiveInHierarchy();
    if (!active)
        StopAllRoutines();
    if (running_ == (active && enabled_))
        return;
    // Flipped before the hook runs, so that a Refresh from inside it does not run the same hook
    // again.
    running_ = !running_;
    if (running_)
        ComponentTicker::Add(*this);
    Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks()
{
    // Set first, so that the hooks below can start no routine and a second call returns at once.
    const Stage reached = std::exchange(stage_, Stage::Destroyed);
    if (reached == Stage::Dormant || reached == Stage::Destroyed)
        return;
    StopAllRoutines();
    if (std::exchange(running_, false))
        Guard([this] { OnDisable(); });
    Guard([this] { OnDestroy(); });
}

} // namespace lorimel
