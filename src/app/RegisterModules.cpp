#include "app/RegisterModules.h"

namespace lorimel {

void RegisterModules()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
}

} // namespace lorimel
