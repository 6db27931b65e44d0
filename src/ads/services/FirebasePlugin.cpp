/*
 * Brings up the Firebase services through a lasting component and gates analytics on a shared
 * initialised flag. Initialize clears the flag and adds the component, whose start runs the
 * dependency check. A good result connects the listeners and sets the flag, after which TrackEvent
 * sends and the update loop can hand over the player id.
 */
#include "ads/services/FirebasePlugin.h"

#include "ads/FirebaseState.h"
#include "ads/services/LastingObject.h"
#include "platform/measurement/AppServices.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"

namespace lorimel {

void CrashlyticsInit::OnDependenciesChecked(AppServices::DependencyStatus status)
{
    if (status != AppServices::DependencyStatus::Available) {
        DebugUtil::LogError("Could not resolve all Firebase dependencies: {}", EnumName(status));
        return;
    }
    AppServices::Notifications& events = AppServices::Events();
    events.tokenReceived.Add([](const std::string& token) {
        DebugUtil::Log("Firebase Received Registration Token");
        EventManager::Instance().Raise<FirebaseInstanceIdReceived>(token);
    });
    events.messageReceived.Add(
        [](const std::string& sender) { DebugUtil::Log("Firebase Received a new message from: {}", sender); });
    events.dynamicLinkReceived.Add([](const std::string& link) {
        DebugUtil::Log("Firebase Received a dynamic link: {}", link);
        EventManager::Instance().Raise<DeepLinkEvent>(Utils::ParseQueryString(link));
    });
    // Set after the listeners are added. From here on TrackEvent sends events and OnUpdate may
    // pass on the player id.
    FirebaseState::Instance().SetInitialized(true);
    DebugUtil::Log("FirebasePlugin.Initialize");
}

void FirebasePlugin::Initialize()
{
    // Cleared before the component exists, so that a successful dependency check cannot have its
    // result overwritten.
    FirebaseState::Instance().SetInitialized(false);
    AddToLastingObject<CrashlyticsInit>("CrashlyticsInitializer");
}

void FirebasePlugin::TrackEvent(const std::string& eventId, std::int64_t, const std::string& info)
{
    // Events that arrive too early are not queued or sent later.
    if (FirebaseState::Instance().Initialized())
        AppServices::LogEvent(eventId, "param", info);
}

void CrashlyticsInit::OnStart()
{
    AppServices::CheckAndFixDependencies(OnDependenciesChecked);
}

void CrashlyticsInit::OnUpdate()
{
    // Polled on each update, because the services and the storage become ready independently and
    // in either order.
    if (userIdSet_ || !FirebaseState::Instance().Initialized() || !StorageManager::Instance().Inited())
        return;
    const std::uint64_t playerId = StorageManager::Instance().GetStorage<StorageCommon>()->playerId;
    // Zero is treated as no id yet, so the next update tries again. Any other id is sent once to
    // both analytics and crash reports, and then the flag ends the polling.
    if (playerId == 0)
        return;
    AppServices::SetAnalyticsUserId(std::to_string(playerId));
    AppServices::SetCrashReportUserId(std::to_string(playerId));
    userIdSet_ = true;
}

} // namespace lorimel
