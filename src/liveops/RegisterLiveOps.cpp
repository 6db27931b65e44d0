#include "liveops/RegisterLiveOps.h"

#include "liveops/RegisterTreats.h"
#include "liveops/streak/RegisterWinStreak.h"

namespace lorimel {

void RegisterLiveOps()
{
    RegisterTreats();
    RegisterWinStreak();
}

} // namespace lorimel
