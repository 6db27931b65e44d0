/*
 * Turns the server's records of one kind of activity into the window, lowest level and owed end
 * notice that the notice checks read. A list passes through TakeManualEnds, which sets aside what
 * the operator ended, then ApplyRunning, which hands the rest to SetAcitivityConfig until one is
 * not over yet. A new running is stored in the preferences, from where initActivity restores it.
 * initActivity has to come first, because the preference keys are built from the kind it sets.
 */
#include "liveops/BaseActivityMgr.h"

#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeOf.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/DebugUtil.h"

#include <charconv>

namespace lorimel {

std::optional<EActivityType> ParseActivityType(std::string_view text)
{
    if (const auto named = ParseEnum<EActivityType>(text))
        return named;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "10" gives OPS_EVENT_TYPE_ONE_TIME_PASS, while "10x"
    // stops at the x and gives nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<EActivityType>(number);
}

void BaseActivityMgr::initActivity(EActivityType type)
{
    activityType = type;
    const std::string saved = Preferences::GetString(TypeName());
    if (saved.empty())
        return;
    try {
        ActivityServerConfig config;
        ReadJson(config, ParseJson(saved));
        // Reading the level may throw, so it comes before any member changes; an unreadable copy
        // then leaves the window and level as they were.
        const int level = GetLevelFromJson(config.Config);
        actConfig = std::move(config);
        SetWindow(actConfig->StartTime, actConfig->EndTime);
        StartMinLevel = level;
    } catch (const std::exception& error) {
        DebugLog("unreadable copy {}: {}", saved, error.what());
    }
}

void BaseActivityMgr::SetAcitivityConfig(const ActivityServerConfig* config)
{
    if (!config) {
        resetStartAndEndTime();
        return;
    }
    const int level = GetLevelFromJson(config->Config);
    // Only a new id replaces the stored copy; a record with the same id still moves the level and
    // window below. The hook runs first, while actConfig holds the former running.
    if (!actConfig || actConfig->ActivityId != config->ActivityId) {
        SetAcitivityConfigId(config->ActivityId);
        Preferences::SetString(TypeName(), WriteJson(*config).dump());
        actConfig = *config;
    }
    StartMinLevel = level;
    SetWindow(config->StartTime, config->EndTime);
    if (CommonUtil::IsActivityTimeZone(m_StartTime, m_EndTime))
        DebugLog("{} is running", config->ActivityId);
    else if (CommonUtil::IsActivityEndZone(m_EndTime))
        DebugLog("{} has ended", config->ActivityId);
}

void BaseActivityMgr::SetAcitivityConfigs(const std::vector<ActivityServerConfig>& activityConfigs, bool)
{
    const auto running =
        TakeManualEnds(activityConfigs, KEY_ACTIVITY_CONFIG_ID_PREFIX + TypeName(),
                       [this](const std::string& id) { return actConfig && actConfig->ActivityId == id; });
    ApplyRunning(running, [this](const ActivityServerConfig& config) { SetAcitivityConfig(&config); });
}

std::vector<const ActivityServerConfig*>
BaseActivityMgr::TakeManualEnds(const std::vector<ActivityServerConfig>& activityConfigs, const std::string& handledKey,
                                const std::function<bool(const std::string&)>& isCurrent)
{
    // These point into `activityConfigs`, so they are good only as long as the caller's list is.
    std::vector<const ActivityServerConfig*> running;
    std::string handled = Preferences::GetString(handledKey);
    const std::size_t heldBefore = handled.size();
    for (const ActivityServerConfig& config : activityConfigs) {
        if (!config.ManualEnd) {
            running.push_back(&config);
            continue;
        }
        // A substring test, so that the list of ids can stay plain text.
        if (handled.find(config.ActivityId) != std::string::npos)
            continue;
        if (isCurrent(config.ActivityId)) {
            DisActive();
            resetStartAndEndTime();
            NotShowEndActivityId = config.ActivityId;
        }
        // The leading blank is what KeepLatestEnds cuts at and WasEndedByHand searches for;
        // appending keeps the oldest ids in front.
        handled += " " + config.ActivityId;
    }
    // The text only grows in the loop, so an equal size means no new end and nothing to write.
    if (handled.size() != heldBefore)
        Preferences::SetString(handledKey, KeepLatestEnds(std::move(handled)));
    return running;
}

void BaseActivityMgr::ApplyRunning(const std::vector<const ActivityServerConfig*>& running,
                                   const std::function<void(const ActivityServerConfig&)>& apply)
{
    if (running.empty()) {
        DisActive();
        resetStartAndEndTime();
        return;
    }
    const auto now = static_cast<std::uint64_t>(CommonUtil::ServerTimeMillsecond());
    // Records that are over are applied too, and the last one applied stays in force. With ends at
    // 100, 200 and 300 and the time at 150, the first two are applied and the third waits.
    for (const ActivityServerConfig* config : running) {
        apply(*config);
        if (config->EndTime > now)
            break;
    }
}

std::string BaseActivityMgr::KeepLatestEnds(std::string handled)
{
    if (handled.size() <= kMaxHandledEndBytes)
        return handled;
    // Cut at a blank, so that the oldest ids go whole.
    const std::size_t blank = handled.find(' ', handled.size() - kMaxHandledEndBytes);
    return blank == std::string::npos ? std::string{} : handled.substr(blank);
}

int BaseActivityMgr::GetLevelFromJson(const std::string&)
{
    return 0;
}

bool BaseActivityMgr::needShowOpenPanel() const
{
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel &&
           CommonUtil::IsActivityTimeZone(m_StartTime, m_EndTime);
}

bool BaseActivityMgr::needShowEndPanel() const
{
    return MUserInfoManager::Instance().GetLevel() >= StartMinLevel && CommonUtil::IsActivityEndZone(m_EndTime);
}

bool BaseActivityMgr::checkFinished()
{
    const std::string id = currentActId();
    if (id.empty() || !hasCurrentOpened() || hasCurrentStoped())
        return false;
    // The id was read before DisActive, so the owed notice names this running whatever an override
    // changes there.
    NotShowEndActivityId = id;
    DisActive();
    return true;
}

bool BaseActivityMgr::IsConfigReadable(const std::string& customConfig) const
{
    if (customConfig.empty())
        return true;
    try {
        const Json json = ParseJson(customConfig);
        if (!json.is_object() || !json.contains("activityconfig"))
            return false;
        const Json& list = json.at("activityconfig");
        return list.is_array() && !list.empty() && (list[0].is_object() || list[0].is_null());
    } catch (const std::exception&) {
        return false;
    }
}

bool BaseActivityMgr::WasEndedByHand() const
{
    // An end by time sets this id as well; only the stored list tells the operator's ends apart.
    if (!NotShowEndActivityId)
        return false;
    const std::string handled = Preferences::GetString(KEY_ACTIVITY_CONFIG_ID_PREFIX + TypeName());
    return handled.find(" " + *NotShowEndActivityId) != std::string::npos;
}

void BaseActivityMgr::resetStartAndEndTime()
{
    m_StartTime = DateTime{};
    // A minute back on the server's clock, so that the window is already over when it is next
    // checked.
    m_EndTime = CommonUtil::Millisecond2Datetime(CommonUtil::ServerTimeMillsecond()).AddMinutes(-1);
}

void BaseActivityMgr::SetWindow(std::uint64_t startMilliseconds, std::uint64_t endMilliseconds)
{
    m_StartTime = CommonUtil::Millisecond2Datetime(startMilliseconds);
    m_EndTime = CommonUtil::Millisecond2Datetime(endMilliseconds);
}

std::string BaseActivityMgr::TypeName() const
{
    return EnumName(activityType);
}

void BaseActivityMgr::WriteLog(const std::string& text) const
{
    DebugUtil::Log("activity OneTimePass PiggyBank{}::{}", TypeName(), text);
}

} // namespace lorimel
