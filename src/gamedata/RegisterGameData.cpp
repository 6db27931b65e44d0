/*
 * Joins two startup steps in one call: class registration for two types, then the setup in
 * `DecoAddInstances`.
 */
#include "gamedata/RegisterGameData.h"

#include "engine/reflect/ClassRegistry.h"
#include "gamedata/family/DecoAddInstances.h"
#include "gamedata/lives/SystemClock.h"
#include "gamedata/text/LocalizeLabel.h"

namespace lorimel {

void RegisterGameData()
{
    RegisterClasses<SystemClock, LocalizeLabel>();
    DecoAddInstances::RuntimeInitialize();
}

} // namespace lorimel
