#include "debug/RegisterDebug.h"

#include "debug/DebugConfig.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

void RegisterDebug()
{
    RegisterClasses<DebugConfig>();
}

} // namespace lorimel
