#include "framework/routines/RoutineManager.h"

#include "framework/assets/SceneObjectFactory.h"

namespace lorimel {

void RoutineManager::Init()
{
    // Not under the factory's root, which a story movie hides together with the room: that would end every routine.
    const Handle<SceneObject> host = SceneObject::Create("RoutineManager");
    host->KeepAcrossScenes();
    hostComponent_ = host->AddComponent<RoutineHost>();
}

void RoutineManager::Release()
{
    if (const Handle<RoutineHost> host = std::exchange(hostComponent_, nullptr))
        SceneObjectFactory::Destroy(host->OwnerHandle());
}

RoutineHandle RoutineManager::StartRoutine(Routine routine)
{
    return routine && hostComponent_ ? hostComponent_->StartRoutine(std::move(routine)) : RoutineHandle{};
}

void RoutineManager::StopAllRoutines()
{
    if (hostComponent_)
        hostComponent_->StopAllRoutines();
}

} // namespace lorimel
