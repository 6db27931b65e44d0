#include "sdk/core/device/SystemInfomation.h"

#include "platform/DeviceFacts.h"

namespace lorimel {

void SystemInfomation::OnCreate()
{
    RequestAdvertisingId(nullptr);
}

void SystemInfomation::RequestAdvertisingId(Utils::AdvertisingIdCallback callback)
{
    StartRoutine(AskPlatform(std::move(callback)));
}

Routine SystemInfomation::AskPlatform(Utils::AdvertisingIdCallback callback)
{
    co_yield NextFrame{};
    const DeviceFacts::Advertising answer = DeviceFacts::AdvertisingId();
    if (answer.error.empty())
        adid_ = answer.id;
    if (callback)
        callback(answer.id, answer.trackingEnabled, answer.error);
}

} // namespace lorimel
