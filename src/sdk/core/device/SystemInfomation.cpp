#include "sdk/core/device/SystemInfomation.h"

#include "sdk/core/Utils.h"

namespace lorimel {

void SystemInfomation::RequestADID()
{
    Utils::GetADIDByPlatformAsync([](const std::string& id, bool, const std::string& error) {
        if (error.empty())
            adid_ = id;
    });
}

} // namespace lorimel
