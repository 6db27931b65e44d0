#pragma once

#include "engine/object/Component.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

class RoutineHost final : public Component {};

/// Runs routines for callers that are not components. They go on across scene loads, until shutdown.
class RoutineManager final : public GlobalSystem<RoutineManager>, public IInitable {
public:
    void Init() override;
    void Release() override;

    /// Starts nothing, and gives an empty handle, before Init and after Release.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

    /// This also cancels every call that the TimeSheduler has pending.
    void StopAllRoutines();

private:
    Handle<RoutineHost> hostComponent_;
};

} // namespace lorimel
