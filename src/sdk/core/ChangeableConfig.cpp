/*
 * Keeps local defaults and passes them, like fetches and reads, to the remote configuration
 * service once Firebase is initialized. Defaults added before that wait in defaults_, and the next
 * EnableDefaultConfig call that finds the service ready hands over the whole map. A fetch ends in
 * FetchComplete, which on success raises the flag that HasNewRemoteData reads and clears.
 */
#include "sdk/core/ChangeableConfig.h"

#include "ads/FirebaseState.h"
#include "engine/core/Immortal.h"
#include "engine/host/Application.h"
#include "platform/RemoteConfig.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr std::chrono::seconds kCacheLifetime = std::chrono::hours{12};

bool IsServiceReady()
{
    return FirebaseState::Instance().Initialized();
}

} // namespace

ChangeableConfig& ChangeableConfig::Instance()
{
    return Immortal<ChangeableConfig>();
}

ChangeableConfig::ChangeableConfig()
{
    if (Application::IsDevelopment() && IsServiceReady())
        RemoteConfig::Instance().SetDeveloperMode(true);
}

bool ChangeableConfig::AddChangeableConfig(const std::string& key, const std::string& value)
{
    if (key.empty() || value.empty())
        return false;
    // A repeated key replaces its earlier default. The pair is kept and the result is true even if
    // the service is not ready yet, since the answer of EnableDefaultConfig is not used.
    defaults_[key] = value;
    EnableDefaultConfig();
    return true;
}

bool ChangeableConfig::EnableDefaultConfig()
{
    if (!IsServiceReady())
        return false;
    RemoteConfig::Instance().SetDefaults(defaults_);
    return true;
}

bool ChangeableConfig::FetchDataAsync()
{
    if (!IsServiceReady())
        return false;
    // A lifetime of zero makes development builds fetch afresh each time; others accept cached
    // values up to 12 hours old.
    RemoteConfig::Instance().Fetch(Application::IsDevelopment() ? std::chrono::seconds{0} : kCacheLifetime,
                                   [this] { FetchComplete(); });
    return true;
}

void ChangeableConfig::FetchComplete()
{
    switch (RemoteConfig::Instance().LastFetchStatus()) {
    case RemoteConfig::FetchStatus::Pending:
        break;
    case RemoteConfig::FetchStatus::Failure:
        DebugUtil::Log("The remote configuration could not be fetched");
        break;
    case RemoteConfig::FetchStatus::Success:
        RemoteConfig::Instance().ActivateFetched();
        hasNewRemoteData_ = true;
        break;
    }
}

std::optional<std::string> ChangeableConfig::GetRemoteStringValue(const std::string& key) const
{
    if (!IsServiceReady() || key.empty())
        return std::nullopt;
    return RemoteConfig::Instance().GetString(key);
}

} // namespace lorimel
