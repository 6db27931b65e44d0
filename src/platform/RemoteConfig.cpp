#include "platform/RemoteConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"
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
        const bool fresh = fetchedAt_ && Time::RealNow() - *fetchedAt_ < static_cast<double>(cacheLifetime.count());
        lastFetchStatus_ = fresh && !developerMode_ ? FetchStatus::Success : ReadRemoteFile();
        onDone();
    });
}

RemoteConfig::FetchStatus RemoteConfig::ReadRemoteFile()
{
    if (!Reachability::IsReachable())
        return FetchStatus::Failure;
    Json remote;
    try {
        remote = ParseJson(ReadFile(Application::DataFolder() / "remote-config.json").value_or("{}"));
    } catch (const std::exception&) {
        return FetchStatus::Failure;
    }
    if (!remote.is_object())
        return FetchStatus::Failure;

    fetched_.clear();
    for (const auto& [key, value] : remote.items())
        fetched_[key] = value.is_string() ? value.get<std::string>() : ToText(value);
    fetchedAt_ = Time::RealNow();
    return FetchStatus::Success;
}

std::string RemoteConfig::GetString(const std::string& key) const
{
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    }
    return {};
}

} // namespace lorimel
