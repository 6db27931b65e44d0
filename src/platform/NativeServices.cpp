#include "platform/NativeServices.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/DataFolderEntries.h"

namespace lorimel::NativeServices {

namespace {

constexpr int kVersionCode = 1;
constexpr int kApiLevel = 28;

} // namespace

int VersionCode()
{
    return kVersionCode;
}

int ApiLevel()
{
    return kApiLevel;
}

std::filesystem::path OwnedPurchasesFile()
{
    return DataFolderEntries::PathOf("owned-purchases.json");
}

std::string OwnedPurchases()
{
    return ReadFile(OwnedPurchasesFile(), DataFolderEntries::Named("owned-purchases.json").largest).value_or("[]");
}

bool IsAppInstalled(const std::string&)
{
    return false;
}

bool ShareInMessenger(const std::string& linkUrl)
{
    Log::Info("There is no messenger to share {} with", linkUrl);
    return false;
}

void CallActivity(const std::string& methodName, const std::vector<std::string>& arguments)
{
    Log::Info("A phone's activity would now run {}({})", methodName, fmt::join(arguments, ", "));
}

} // namespace lorimel::NativeServices
