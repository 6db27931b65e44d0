#include "sdk/online/download/DownloadManager.h"

namespace lorimel {

// TODO(DownloadManager): the downloads.
DownloadManager::Job DownloadManager::DownloadInSeconds(const std::string&, std::string, DownloadInfo::OnComplete)
{
    return {};
}
void DownloadManager::AbortAllDownloadTask() {}
void DownloadManager::OnUpdate() {}

} // namespace lorimel
