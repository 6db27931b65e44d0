/*
 * Fans each call out to the members of a group, in the order they were added. Ad calls stop at the
 * first member that returns true, while logs and statistics go to every member. The typed
 * statistics calls turn their record into text and go through TrackEvent, so a member sees only an
 * event id, a time and a string.
 */
#include "ads/plugins/ProviderGroups.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

bool GroupAdsProvider::PlayAds(const AdRecord& unit)
{
    // Members after the first success are not called, so one request plays at most one member's
    // ad. An empty group gives false.
    return std::ranges::any_of(m_AllService, [&](IAdsProvider* member) { return member->PlayAds(unit); });
}

bool GroupAdsProvider::IsAdsReady(const AdRecord& unit) const
{
    return std::ranges::any_of(m_AllService, [&](const IAdsProvider* member) { return member->IsAdsReady(unit); });
}

void GroupAdsProvider::PreloadAds(const PreloadAdsParam&)
{
    for (IAdsProvider* member : m_AllService)
        member->PreloadAds();
}

void GroupLogProvider::SendLog(const std::string& logFilePath)
{
    for (ILogProvider* member : m_AllService)
        member->SendLog(logFilePath);
}

void GroupLogProvider::SendErrorReport(const PluginStructs::PARAMErrorReport& report)
{
    for (ILogProvider* member : m_AllService)
        member->SendErrorReport(report);
}

void GroupDataStatProvider::TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info)
{
    for (IDataStatProvider* member : m_AllService)
        member->TrackEvent(eventId, secondsInUTC, info);
}

void GroupDataStatProvider::TrackLogin(const PluginStructs::DataStatLogin& login, std::int64_t secondsInUTC)
{
    // The record travels as JSON text in the info argument, so members must parse it to reach its
    // fields.
    TrackEvent(Constants::kEventTypeLogin, secondsInUTC, ToText(WriteJson(login)));
}

void GroupDataStatProvider::TrackPurchase(const PluginStructs::DataStatPurchase& purchase, std::int64_t secondsInUTC)
{
    TrackEvent(Constants::kEventTypePurchase, secondsInUTC, ToText(WriteJson(purchase)));
}

void GroupDataStatProvider::TrackLaunch(std::int64_t secondsInUTC)
{
    TrackEvent(Constants::kEventTypeLaunch, secondsInUTC, "");
}

std::string GroupDataStatProvider::GetTrackeeID() const
{
    // An empty id counts as unknown: members giving "", "x", "y" yield "x".
    for (const IDataStatProvider* member : m_AllService) {
        if (std::string id = member->GetTrackeeID(); !id.empty())
            return id;
    }
    return {};
}

} // namespace lorimel
