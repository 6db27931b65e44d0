#include "framework/RegisterFramework.h"

#include "engine/reflect/ClassRegistry.h"
#include "framework/components/DistanceWatcher.h"
#include "framework/components/MBDrag.h"
#include "framework/components/ObjectTag.h"
#include "framework/components/PositionFollower.h"
#include "framework/components/RandomTransform.h"
#include "framework/events/EventBusManager.h"
#include "framework/render/CameraTextureVisitor.h"
#include "framework/shell/GameBase.h"
#include "framework/shell/GameController.h"
#include "framework/shell/GameStart.h"

namespace lorimel {

void RegisterFramework()
{
    RegisterClasses<EventBusManager, GameBase, GameController, GameStart, CameraTextureVisitor, DistanceWatcher, MBDrag,
                    ObjectTag, PositionFollower, RandomTransform>();
}

} // namespace lorimel
