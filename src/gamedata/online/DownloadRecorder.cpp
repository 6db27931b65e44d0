/*
 * Keeps the second at which each name was started. Starting a name again restarts its time.
 */
#include "gamedata/online/DownloadRecorder.h"

#include "engine/time/Time.h"

namespace lorimel {

void DownloadRecorder::Start(const std::string& key)
{
    startDownloadTime_[key] = static_cast<int>(Time::Now());
}

int DownloadRecorder::GetDownloadTime(const std::string& key) const
{
    const auto start = startDownloadTime_.find(key);
    // Both times are cut to whole seconds before subtracting: from 10.9 to 12.1 gives 12 - 10 = 2.
    return start == startDownloadTime_.end() ? 0 : static_cast<int>(Time::Now()) - start->second;
}

int DownloadRecorder::End(const std::string& key)
{
    const int seconds = GetDownloadTime(key);
    startDownloadTime_.erase(key);
    return seconds;
}

} // namespace lorimel
