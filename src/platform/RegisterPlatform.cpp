/*
 * Enters SimulatedDialog, which Links and PrivacyDialog show, in the class registry.
 */
#include "platform/RegisterPlatform.h"

#include "engine/reflect/ClassRegistry.h"
#include "platform/SimulatedDialog.h"

namespace lorimel {

void RegisterPlatform()
{
    RegisterClasses<SimulatedDialog>();
}

} // namespace lorimel
