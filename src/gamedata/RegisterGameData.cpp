#include "gamedata/RegisterGameData.h"

#include "engine/reflect/ClassRegistry.h"
#include "gamedata/family/DecoAddInstances.h"
#include "gamedata/lives/SystemClock.h"

namespace lorimel {

void RegisterGameData()
{
    RegisterClasses<SystemClock>();
    DecoAddInstances::RuntimeInitialize();
}

} // namespace lorimel
