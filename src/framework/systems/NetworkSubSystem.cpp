/*
 * Settles at start whether the network is in use and, if it is not, polls for it in a routine.
 * Once a network appears, the routine requests the remote version file, and that result reaches
 * the online flag through a callback.
 */
#include "framework/systems/NetworkSubSystem.h"

#include "framework/routines/RoutineManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {

void NetworkSubSystem::Init()
{
    useNetwork_ = APIManager::Instance().HasNetwork();
    DebugUtil::Log("use network : {}", useNetwork_);
    if (!useNetwork_)
        RoutineManager::Instance().StartRoutine(WatchNetwork());
}

Routine NetworkSubSystem::WatchNetwork()
{
    while (!useNetwork_ && !loadingVersionFile_) {
        co_yield Seconds{kUpdateInterval};
        if (!APIManager::Instance().HasNetwork())
            continue;
        // Set before the load starts, because the callback clears it. While the load is pending it
        // also ends the loop.
        loadingVersionFile_ = true;
        RoutineManager::Instance().StartRoutine(
            VersionManager::Instance().LoadRemoteVersionFile([this](bool success) { OnVersionFileLoaded(success); }));
    }
}

void NetworkSubSystem::OnVersionFileLoaded(bool success)
{
    DebugUtil::Log(" NetworkSubSystem, Online LoadVersionFile result : {}", success);
    loadingVersionFile_ = false;
    useNetwork_ = useNetwork_ || success;
}

} // namespace lorimel
