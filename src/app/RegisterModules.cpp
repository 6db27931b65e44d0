#include "app/RegisterModules.h"

#include "engine/host/RegisterEngine.h"
#include "sdk/core/RegisterSdkCore.h"

namespace lorimel {

void RegisterModules()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RegisterEngine();
    RegisterSdkCore();
}

} // namespace lorimel
