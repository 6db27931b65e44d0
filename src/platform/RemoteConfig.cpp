/*
 * Keeps three sets of values: the defaults, those last fetched and the active ones. Fetch fills
 * only the fetched set, which GetString does not see until ActivateFetched copies it over. A
 * caller therefore fetches, waits for onDone, checks LastFetchStatus and then activates.
 */
#include "platform/RemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/Reachability.h"
#include "engine/time/Time.h"
#include "platform/AnswerLater.h"

namespace lorimel {

RemoteConfig& RemoteConfig::Instance()
{
    return RunSingleton<RemoteConfig>::Instance();
}

void RemoteConfig::Fetch(std::chrono::seconds cacheLifetime, std::function<void()> onDone)
{
    lastFetchStatus_ = FetchStatus::Pending;
    AnswerLater([this, cacheLifetime, onDone = std::move(onDone)] {
        // Age is judged when the answer runs, not at the call. With a lifetime of 3600 s, values
        // 100 s old count as a success without a read, unless developer mode is on.
        const bool fresh = fetchedAt_ && Time::RealNow() - *fetchedAt_ < static_cast<double>(cacheLifetime.count());
        lastFetchStatus_ = fresh && !developerMode_ ? FetchStatus::Success : ReadRemoteFile();
        onDone();
    });
}

RemoteConfig::FetchStatus RemoteConfig::ReadRemoteFile()
{
    if (!Reachability::IsReachable())
        return FetchStatus::Failure;
    const DataFolderEntry& entry = DataFolderEntries::Named("remote-config.json");
    const std::filesystem::path file = Application::DataFolder() / entry.path;
    // A service that has no values yet answers with none; one whose values cannot be read, as a failed fetch.
    if (std::error_code none; !std::filesystem::exists(std::filesystem::symlink_status(file, none)))
        return Adopt(Json::object());
    const std::optional<Json> remote = ReadUsableJson(file, entry.largest, [](const Json& values, std::string& why) {
        why = "no record of values";
        return values.is_object();
    });
    // A failure leaves fetched_ and fetchedAt_ as they were, so earlier values can still be
    // activated.
    return remote ? Adopt(*remote) : FetchStatus::Failure;
}

RemoteConfig::FetchStatus RemoteConfig::Adopt(const Json& remote)
{
    // Cleared first, so that a key gone from the record falls back to its default after
    // activation.
    fetched_.clear();
    for (const auto& [key, value] : remote.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : ToText(value);
    fetchedAt_ = Time::RealNow();
    return FetchStatus::Success;
}

std::string RemoteConfig::GetString(const std::string& key) const
{
    for (const Values* values : {&active_, &defaults_}) {
        // An active value that is empty still hides the default.
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}

} // namespace lorimel
