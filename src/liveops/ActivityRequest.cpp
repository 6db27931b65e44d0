/*
 * Fetches the list of timed activities, caches it in Preferences and hands each registered manager
 * the records of its type. RequestActivityInfosFromServer uses the cached list until its expiry
 * and asks the server otherwise; both ways go through CheckAllConfig, which sorts the records and
 * calls ApplyTo for each kind. Activities have to be registered beforehand, since records of other
 * types are passed over. The caller's requestFinished runs either way, also after a failed fetch.
 */
#include "liveops/ActivityRequest.h"

#include "engine/core/Json.h"
#include "engine/http/PeerLimits.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeOf.h"
#include "liveops/BaseActivityMgr.h"
#include "liveops/SettingsAmounts.h"
#include "protocol/activity.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/online/api/APIManager.h"

#include <charconv>

namespace lorimel {

namespace {

struct RegisteredActivities : std::vector<TimedActivity> {};

// Built at the first call, so Register also works from static initialisers of other source files,
// whatever their order.
RegisteredActivities& Activities()
{
    static RegisteredActivities activities;
    return activities;
}

ActivityServerConfig FromMessage(const proto::Activity& activity)
{
    return {.ActivityId = activity.activity_id(),
            .ActivityType = activity.activity_type(),
            .StartTime = activity.start_time(),
            .EndTime = activity.end_time(),
            .RewardEndTime = activity.reward_end_time(),
            .ManualEnd = activity.manual_end(),
            .Config = activity.config()};
}

} // namespace

// A second entry of one type would get no records, because CheckAllConfig stops at the first
// match, so it is refused outright.
void ActivityRequest::Register(TimedActivity activity)
{
    if (std::ranges::find(Activities(), activity.type, &TimedActivity::type) != Activities().end())
        throw std::logic_error{"timed activity registered twice: " + EnumName(activity.type)};
    Activities().push_back(std::move(activity));
}

void ActivityRequest::Withdraw(EActivityType type)
{
    std::erase_if(Activities(), [type](const TimedActivity& activity) { return activity.type == type; });
}

// Hands out the live list, so Register and Withdraw must not be called while a caller loops over
// it.
const std::vector<TimedActivity>& ActivityRequest::Registered()
{
    return Activities();
}

void ActivityRequest::RequestActivityInfosFromServer(std::function<void()> requestFinished)
{
    // Read even when it has expired, so that GetActivityConfigById has something to go by if the
    // fetch fails. Unreadable text leaves the list in memory as it is.
    if (auto cached = FromJson(Preferences::GetString(ACTIVITY_JSON_CONFIGS)))
        activityConfigs = std::move(*cached);
    if (IsLocalConfigValid(Preferences::GetString(ACTIVITY_EXPIRE_TIME))) {
        CheckAllConfig(activityConfigs, false);
        if (requestFinished)
            requestFinished();
        return;
    }

    // Each callback is the other's only owner of `requestFinished`, and just one of them runs.
    auto finished = std::make_shared<std::function<void()>>(std::move(requestFinished));
    const auto finish = [finished] {
        // Emptied before the call, so it cannot run twice and what it captured is let go.
        if (*finished)
            std::exchange(*finished, {})();
    };
    APIManager::Instance().Send(
        proto::CGetActivities{},
        [this, finish](const proto::SGetActivities& reply) {
            activityConfigs.clear();
            for (const proto::Activity& activity : reply.activities())
                activityConfigs.push_back(FromMessage(activity));
            if (!activityConfigs.empty()) {
                Preferences::SetString(ACTIVITY_JSON_CONFIGS, ToJson(activityConfigs));
                // Written after the list, so that the expiry does not vouch for a list that has
                // not been stored yet.
                Preferences::SetString(ACTIVITY_EXPIRE_TIME, std::to_string(Utils::TotalSeconds() + kCacheSeconds));
                CheckAllConfig(activityConfigs, true);
            }
            finish();
        },
        [finish](ErrorCode code, const std::string& message, const proto::SGetActivities*) {
            DebugUtil::LogWarning("activity list not fetched: {} {}", DisplayName(code), message);
            finish();
        });
}

// The whole text must be one number that fits 64 bits; an empty text, 12x or an overflow counts as
// expired. An expiry of 1000 holds at second 999 and no longer at 1000.
bool ActivityRequest::IsLocalConfigValid(const std::string& timeout)
{
    std::int64_t expiry = 0;
    const auto [end, error] = std::from_chars(timeout.data(), timeout.data() + timeout.size(), expiry);
    if (timeout.empty() || error != std::errc{} || end != timeout.data() + timeout.size())
        return false;
    return Utils::TotalSeconds() < expiry;
}

void ActivityRequest::CheckAllConfig(const std::vector<ActivityServerConfig>& configs, bool server)
{
    if (configs.empty()) {
        NoConfigHandler();
        return;
    }

    // Runs parallel to Activities(). With three kinds registered and two records, both of the
    // second kind, the lists hold 0, 2 and 0; the empty ones are applied too, so a manager learns
    // that nothing of its type is on the list.
    std::vector<std::vector<ActivityServerConfig>> byKind(Activities().size());
    for (const ActivityServerConfig& config : configs) {
        const std::optional<EActivityType> type = ParseActivityType(config.ActivityType);
        if (!type) {
            DebugUtil::Log("activity {} of unknown type {}", config.ActivityId, config.ActivityType);
            continue;
        }
        const auto kind = std::ranges::find(Activities(), *type, &TimedActivity::type);
        if (kind == Activities().end())
            continue;
        // Settings that cannot be read cost only their own record.
        if (const std::optional<std::string> fault = SettingsAmounts::Fault(config.Config)) {
            DebugUtil::LogWarning("activity {} is left out, as its {}", config.ActivityId, peer_limits::Quote(*fault));
            continue;
        }
        if (!kind->manager().IsConfigReadable(config.Config)) {
            DebugUtil::LogWarning("activity {} has unreadable settings: {}", config.ActivityId,
                                  peer_limits::Quote(config.Config));
            continue;
        }
        byKind[kind - Activities().begin()].push_back(config);
    }
    for (std::size_t kind = 0; kind < byKind.size(); ++kind)
        ApplyTo(Activities()[kind], byKind[kind], server);
}

void ActivityRequest::ApplyTo(const TimedActivity& activity, const std::vector<ActivityServerConfig>& configs,
                              bool server)
{
    // One manager's exception is logged, and the kinds after it still get their lists.
    try {
        activity.manager().SetAcitivityConfigs(configs, server);
    } catch (const std::exception& error) {
        DebugUtil::LogError("activity list not applied to {}: {}", EnumName(activity.type), error.what());
    }
}

void ActivityRequest::NoConfigHandler()
{
    for (const TimedActivity& activity : Activities())
        activity.manager().checkFinished();
}

// The result points into activityConfigs, so it must not be kept across a request, which replaces
// the list. It is null for an unknown id.
const ActivityServerConfig* ActivityRequest::GetActivityConfigById(const std::string& activityId) const
{
    const auto found = std::ranges::find(activityConfigs, activityId, &ActivityServerConfig::ActivityId);
    return found == activityConfigs.end() ? nullptr : &*found;
}

void ActivityRequest::resetStorage()
{
    Preferences::SetString(ACTIVITY_JSON_CONFIGS, "");
    Preferences::SetString(ACTIVITY_EXPIRE_TIME, "");
    for (const TimedActivity& activity : Activities())
        activity.manager().resetData();
}

std::string ActivityRequest::ToJson(const std::vector<ActivityServerConfig>& configs)
{
    return WriteJson(configs).dump();
}

// Empty text is an empty list, while malformed text or JSON that is no array gives no value, and
// the caller keeps what it had. An exception from ReadJson likewise discards the whole list, not
// just the record it was reading.
std::optional<std::vector<ActivityServerConfig>> ActivityRequest::FromJson(const std::string& text)
{
    if (text.empty())
        return std::vector<ActivityServerConfig>{};
    try {
        const Json json = ParseJson(text);
        if (!json.is_array())
            return std::nullopt;
        std::vector<ActivityServerConfig> configs;
        ReadJson(configs, json);
        return configs;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace lorimel
