/// What the SDK, the server and analytics are told about the device.
#pragma once

#include "engine/reflect/Describe.h"
#include "protocol/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lorimel::DeviceHelper {

enum class NetworkStatus { Unknown, NoNetwork, Cellular, Wifi };
LORIMEL_ENUM(NetworkStatus, Unknown, NoNetwork, Cellular, Wifi)

/// The id in the save, which "device-id" in the data folder is made to hold too where it is missing or unusable, or
/// where the login was last proven with the save's. A save without one, or with another, is given the file's.
std::string GetDeviceId();
/// The preference that holds the device id that the server last saw proven with the stored login: it finds the
/// account by that id as well.
inline constexpr char kDeviceOfLoginKey[] = "LoginDeviceId";
/// Since 1970, UTC.
std::uint64_t CurrentTimeMillis();

/// The store that this build is made for, whatever it runs on.
Platform GetPlatform();
std::string GetPlatformString();
std::string GetAppVersion();

/// Megabytes.
std::int64_t GetTotalMemory();
std::string GetDeviceModel();
std::string GetDeviceType();
std::string GetOSName();
std::string GetOSVersion();
std::string GetCPU();
/// All three name the system's language, such as "English".
std::string GetLanguage();
std::string GetRegion();
std::string GetCountry();
std::string GetTimezone();
std::string GetResolution();
std::string GetLocalIp();
NetworkStatus GetNetworkStatus();

bool IsNative();
bool IsIOSOrAndroid();
bool IsFullScreenIOS();
/// Whether the screen is at most 3:2, which held upright is a wide one.
bool IsWideScreenDevice();
std::string GetSchemeParams();

/// Calls a method of the phone's activity. Nothing happens elsewhere, and failures go unreported.
void CallActivityFunction(const std::string& methodName, const std::vector<std::string>& arguments);
void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int seconds, bool sound);
void CancelNotification(int id);

} // namespace lorimel::DeviceHelper
