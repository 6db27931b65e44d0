#include "liveops/RegisterLiveOps.h"

#include "liveops/RegisterTreats.h"

namespace lorimel {

void RegisterLiveOps()
{
    RegisterTreats();
}

} // namespace lorimel
