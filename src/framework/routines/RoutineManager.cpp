#include "framework/routines/RoutineManager.h"

#include "framework/assets/SceneObjectFactory.h"

namespace lorimel {

void RoutineManager::Init()
{
    const Handle<SceneObject> host = SceneObjectFactory::Create(true);
    host->SetName("RoutineManager");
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
