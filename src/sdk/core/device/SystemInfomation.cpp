#include "sdk/core/device/SystemInfomation.h"

#include "engine/core/RunSingletons.h"
#include "sdk/core/Utils.h"

namespace lorimel {

void SystemInfomation::RequestADID()
{
    // The id is the run's: a game started afresh in the same process asks again.
    RunSingletons::Enlist([] { adid_.clear(); });
    Utils::GetADIDByPlatformAsync([](const std::string& id, bool, const std::string& error) {
        if (error.empty())
            adid_ = id;
    });
}

} // namespace lorimel
