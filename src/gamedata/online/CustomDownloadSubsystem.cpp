/*
 * Queues downloads and starts the oldest one in an update while fewer than MaxDownloadCount run.
 * The count rises just before a request is sent and falls when its answer comes, and the answer
 * then goes to the caller as a body or nothing.
 */
#include "gamedata/online/CustomDownloadSubsystem.h"

#include "engine/http/Http.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr float kConnectSeconds = 5;
constexpr float kRequestSeconds = 10;

// The state is judged before the status. Any 2xx status passes: 204 / 100 is 2, while 304 / 100 is
// 3 and yields nothing.
std::optional<std::string> BodyOf(HttpCall& call, const std::string& url)
{
    const int status = call.Response().status;
    if (call.State() != HttpState::Finished)
        DebugUtil::LogError("Response null. Server unreachable? Try again later. {}", url);
    else if (status / 100 != 2)
        DebugUtil::LogError("Unexpected response from server: {}, StatusCode = {}", url, status);
    else
        return call.TakeBody();
    return std::nullopt;
}

} // namespace

void CustomDownloadSubsystem::Download(std::string fileUrl, Callback callback)
{
    // An empty callback becomes one that does nothing, so later steps can call it unchecked.
    if (!callback)
        callback = [](const std::optional<std::string>&) {};
    pendingDownloads_.push_back({std::move(fileUrl), std::move(callback)});
}

void CustomDownloadSubsystem::OnUpdate()
{
    if (pendingDownloads_.empty() || currentDownloadCount_ >= MaxDownloadCount)
        return;
    // Taken out of the queue before it starts, because an empty address calls back at once and
    // that callback may add to or clear the queue.
    Pending next = std::move(pendingDownloads_.front());
    pendingDownloads_.pop_front();
    Start(std::move(next));
}

void CustomDownloadSubsystem::SetCurrentDownloadCount(int value)
{
    currentDownloadCount_ = value;
    if (value > MaxDownloadCount)
        DebugUtil::LogError("CustomDownloadSubsystem: currentDownloadCount exceed, value = {}", value);
}

void CustomDownloadSubsystem::Start(Pending download)
{
    if (download.fileUrl.empty()) {
        DebugUtil::LogError("url为空：");
        // No place was taken yet, so the count stays as it is.
        download.callback(std::nullopt);
        return;
    }

    // The client reports every failure through the callback, that of a bad address too.
    SetCurrentDownloadCount(currentDownloadCount_ + 1);
    Http::Send({.url = download.fileUrl, .connectTimeout = kConnectSeconds, .timeout = kRequestSeconds},
               WhileAlive(this, [this, download](HttpCall& call) {
                   // The place is freed first, so the callback already sees the lower count.
                   SetCurrentDownloadCount(currentDownloadCount_ - 1);
                   download.callback(BodyOf(call, download.fileUrl));
               }));
}

} // namespace lorimel
