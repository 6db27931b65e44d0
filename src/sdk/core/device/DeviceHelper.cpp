#include "sdk/core/device/DeviceHelper.h"

#include "engine/host/Application.h"
#include "engine/http/Reachability.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "platform/DeviceFacts.h"
#include "platform/NativeServices.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"

namespace lorimel::DeviceHelper {

std::string GetDeviceId()
{
    const auto common = StorageManager::Instance().GetStorage<StorageCommon>();
    if (!common)
        return DeviceFacts::UniqueId();
    // The save and "device-id" each keep the id, and mend each other: a file that was missing or unusable takes the
    // save's, and a save that lacks one takes the file's. A valid file gives way only to a save whose id is also the
    // one that this device's login was last proven with: two copies of the preferences then say that it is this
    // device's own. A save of another device's, as one copied from another folder, takes the file's.
    const bool proven = !common->deviceId.Empty() && common->deviceId == AccountManager::DeviceOfLogin();
    if (DeviceFacts::KeepId(common->deviceId, proven))
        return common->deviceId;
    common->deviceId = DeviceFacts::UniqueId();
    return common->deviceId;
}

std::uint64_t CurrentTimeMillis()
{
    return static_cast<std::uint64_t>(Time::UtcMillis());
}

Platform GetPlatform()
{
    return Platform::Google;
}

std::string GetPlatformString()
{
    return "Google";
}

std::string GetAppVersion()
{
    return std::string{Application::Version()};
}

std::int64_t GetTotalMemory()
{
    return DeviceFacts::MemoryMegabytes();
}

std::string GetDeviceModel()
{
    return DeviceFacts::Model();
}

std::string GetDeviceType()
{
    return DeviceFacts::Type();
}

std::string GetOSName()
{
    return DeviceFacts::OperatingSystem();
}

std::string GetOSVersion()
{
    return DeviceFacts::OperatingSystem();
}

std::string GetCPU()
{
    return DeviceFacts::Processor();
}

std::string GetLanguage()
{
    return DeviceFacts::Language();
}

std::string GetRegion()
{
    return GetLanguage();
}

std::string GetCountry()
{
    return GetLanguage();
}

std::string GetTimezone()
{
    return DeviceFacts::TimeZoneName().value_or("UNKNOWN");
}

std::string GetResolution()
{
    return Screen::ResolutionText();
}

std::string GetLocalIp()
{
    return "0.0.0.0";
}

NetworkStatus GetNetworkStatus()
{
    if (!Reachability::IsReachable())
        return NetworkStatus::NoNetwork;
    return DeviceFacts::UsesCarrierNetwork() ? NetworkStatus::Cellular : NetworkStatus::Wifi;
}

bool IsNative()
{
    return true;
}

bool IsIOSOrAndroid()
{
    return true;
}

bool IsFullScreenIOS()
{
    return false;
}

bool IsWideScreenDevice()
{
    constexpr float kWidestRatio = 1.5f;
    return Screen::Size().x / Screen::Size().y <= kWidestRatio;
}

std::string GetSchemeParams()
{
    return {};
}

void CallActivityFunction(const std::string& methodName, const std::vector<std::string>& arguments)
{
    NativeServices::CallActivity(methodName, arguments);
}

void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int seconds, bool)
{
    CallActivityFunction("ScheduleLocalNotification", {std::to_string(id), title, message, std::to_string(seconds)});
}

void CancelNotification(int id)
{
    CallActivityFunction("CancelNotification", {std::to_string(id)});
}

} // namespace lorimel::DeviceHelper
