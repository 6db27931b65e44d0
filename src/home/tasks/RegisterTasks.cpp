#include "home/tasks/RegisterTasks.h"

#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "home/tasks/matchguide/GuideManager.h"

namespace lorimel {

void RegisterTasks()
{
    RegisterClasses<GuideManager>();
}

} // namespace lorimel
