/*
 * Answers from memory at once, or else starts one coroutine per key that tries the disk copy, then
 * the network. Requests made meanwhile only add their callback to the key's entry in
 * downloadingActions_, which lasts until Deliver takes it out. A stale disk copy lends its
 * conditions to the request and is reused on a 304.
 */
#include "sdk/online/files/NetworkFileIOManager.h"

#include "engine/core/Background.h"
#include "engine/host/Application.h"
#include "engine/http/PeerLimits.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/crypto/Digest.h"

namespace lorimel {
namespace {

constexpr float kTimeoutSeconds = 60;
constexpr std::uintmax_t kMaxCacheSize = std::uintmax_t{100} << 20;
constexpr std::chrono::days kMaxCacheDays{7};
constexpr int kOk = 200;
constexpr int kNotModified = 304;

} // namespace

NetworkFileIOManager::NetworkFileIOManager() : diskCache_{Application::DataFolder() / "HTTPCache", kMaxCacheDays} {}

NetworkFileIOManager::~NetworkFileIOManager()
{
    stopTrimming_.request_stop();
    if (trimmed_.valid())
        trimmed_.wait();
}

FileBytes NetworkFileIOManager::GetFileBytesWithUrl(const std::string& url, OnResponse onResponse)
{
    if (url.empty()) {
        DebugUtil::LogWarning("a file was asked for without a URL");
        return nullptr;
    }
    const std::string key = Url2Key(url);
    if (FileBytes bytes = FileMemoryCacheManager::Instance().GetDataFromMemoryCache(key)) {
        if (onResponse)
            onResponse(true, bytes, 0);
        return bytes;
    }

    // Made even without a callback, since the entry alone marks the download as running.
    const auto [waiting, isNew] = downloadingActions_.try_emplace(key);
    if (onResponse)
        waiting->second.push_back(std::move(onResponse));
    if (isNew)
        StartRoutine(Download(url, key));
    return nullptr;
}

void NetworkFileIOManager::RemoveGetFileBytesResponse(const std::string& url)
{
    // Only the list is emptied: Deliver reads the entry it extracts, and without one a new request
    // would start a second download.
    if (const auto waiting = downloadingActions_.find(Url2Key(url)); waiting != downloadingActions_.end())
        waiting->second.clear();
}

std::string NetworkFileIOManager::Url2Key(const std::string& url)
{
    return url.empty() ? "" : Digest::Md5Hex(url);
}

void NetworkFileIOManager::OnCreate()
{
    trimmed_ = Background::Run([cache = diskCache_, stop = stopTrimming_.get_token()] {
        try {
            cache.Trim(kMaxCacheDays, kMaxCacheSize, stop);
        } catch (const std::exception&) {
            // Tried again at the next start.
        }
    });
}

Routine NetworkFileIOManager::Download(std::string url, std::string key)
{
    auto cached = diskCache_.Find(key);
    if (cached && cached->isFresh) {
        // Holds the report back a frame, so that no callback runs inside the call that asked.
        co_yield NextFrame{};
        Deliver(key, true, std::move(cached->bytes), kOk);
        co_return;
    }

    const auto call = Http::Send({.url = url,
                                  .headers = cached ? cached->conditions : HttpHeaders{},
                                  .timeout = kTimeoutSeconds,
                                  .maxBodyBytes = peer_limits::kMaxFetchedFileBytes});
    while (!call->IsDone())
        co_yield NextFrame{};

    const int status = call->State() == HttpState::Finished ? call->Response().status : 0;
    // Comes before TakeBody, as the body is written from the response. A 304 rewrites nothing, so
    // the file keeps its stored time and is fetched whole once past seven days.
    if (status == kOk)
        diskCache_.Store(key, call->Response());
    const bool confirmed = status == kNotModified && cached;
    Deliver(key, call->Succeeded(), confirmed ? std::move(cached->bytes) : call->TakeBody(), status);
}

void NetworkFileIOManager::Deliver(const std::string& key, bool succeeded, std::string bytes, int status)
{
    const auto file = std::make_shared<const std::string>(std::move(bytes));
    if (succeeded)
        FileMemoryCacheManager::Instance().AddDataToMemoryCache(key, file);
    // Taken out before the callbacks run, so one that asks for the same URL again gets a new entry
    // instead of growing the list being walked.
    const auto waiting = downloadingActions_.extract(key);
    for (const OnResponse& onResponse : waiting.mapped())
        Guard([&] { onResponse(succeeded, file, status); });
}

} // namespace lorimel
