#include "sdk/online/bundles/VersionRequests.h"

namespace lorimel {

// TODO(VersionRequests): the requests
Routine FetchManifest(std::string url, std::optional<VersionInfo>* manifest)
{
    co_return;
}
void RecordResVersion(const std::string& version) {}
void AskWhetherAppIsTooOld(std::function<void(AppUpdateResult)> onResult) {}
bool IsNetworkBack()
{
    return true;
}

} // namespace lorimel
