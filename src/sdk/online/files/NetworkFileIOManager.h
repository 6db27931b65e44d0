#pragma once

#include "engine/core/BackgroundJob.h"
#include "sdk/core/Manager.h"
#include "sdk/online/files/FileDiskCache.h"
#include "sdk/online/files/FileMemoryCacheManager.h"

#include <future>
#include <map>
#include <stop_token>
#include <vector>

namespace lorimel {

/// Fetches files by URL through a memory cache and a disk cache, neither of which keeps a failure. Those who ask for
/// the same URL at once share one download. For the main thread only.
class NetworkFileIOManager final : public Manager<NetworkFileIOManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.NetworkFileIOManager";

    /// `status` is 0 for a file from memory, and when no whole response came.
    using OnResponse = std::function<void(bool succeeded, const FileBytes& bytes, int status)>;

    NetworkFileIOManager();
    /// Stops the trim of the disk cache where it is, and waits for that.
    ~NetworkFileIOManager() override;

    /// A file in memory is reported and returned at once. Otherwise this gives null, and reports on a later frame;
    /// for an empty URL, never.
    FileBytes GetFileBytesWithUrl(const std::string& url, OnResponse onResponse);

    /// Forgets those who wait for the URL. Its download goes on, for the caches.
    void RemoveGetFileBytesResponse(const std::string& url);

    static std::string Url2Key(const std::string& url);

private:
    void OnCreate() override;

    Routine Download(std::string url, std::string key);
    void Deliver(const std::string& key, bool succeeded, std::string bytes, int status);

    FileDiskCache diskCache_;
    /// The disk cache is trimmed in the background: it grows with what the player has seen, and the start must not.
    std::stop_source stopTrimming_;
    BackgroundJob<void> trimmed_;
    /// An entry for each running download.
    std::map<std::string, std::vector<OnResponse>> downloadingActions_;
};

} // namespace lorimel
