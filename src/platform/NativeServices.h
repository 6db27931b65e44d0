/// The desktop's answers to the smaller questions that the SDK's native bridge puts to a phone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lorimel::NativeServices {

/// Rises with every release; the server and the asset manifests go by it.
int VersionCode();
/// The Android level that the desktop behaves like.
int ApiLevel();

/// The test store keeps the purchases that have not been consumed here.
std::filesystem::path OwnedPurchasesFile();
/// That file's JSON array; an empty one while there is no file.
std::string OwnedPurchases();

/// The desktop has no other apps, so this is false and no share can start.
bool IsAppInstalled(const std::string& packageName);
bool ShareInMessenger(const std::string& linkUrl);

/// The desktop has no activity; the call is only logged.
void CallActivity(const std::string& methodName, const std::vector<std::string>& arguments);

} // namespace lorimel::NativeServices
