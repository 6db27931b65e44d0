#include "liveops/RegisterLiveOps.h"

#include "liveops/RegisterTreats.h"
#include "liveops/pass/RegisterOneTimePass.h"
#include "liveops/piggy/RegisterPiggyBank.h"
#include "liveops/streak/RegisterWinStreak.h"

namespace lorimel {

void RegisterLiveOps()
{
    RegisterTreats();
    // In this order the timed activities are handed their records, and show their notices.
    RegisterWinStreak();
    RegisterOneTimePass();
    RegisterPiggyBank();
}

} // namespace lorimel
