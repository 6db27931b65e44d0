#pragma once

#include "ads/IDataStatProvider.h"
#include "engine/object/Component.h"

namespace lorimel {

namespace AppServices {
enum class DependencyStatus;
}

/// The analytics provider. Events are dropped until `CrashlyticsInit` has found the services usable.
class FirebasePlugin final : public IDataStatProvider {
public:
    void Initialize() override;
    void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) override;
    std::string GetTrackeeID() const override { return "firebase"; }
    std::string GetTrackerUrl(const std::string&) const override { return {}; }
    std::string GetInviteCode() const override { return {}; }
};

/// Starts the Firebase services, passes their notifications on as SDK events, and tells them who the player is.
class CrashlyticsInit final : public Component {
public:
    /// Only usable services are listened to; others are logged by the name of their state.
    static void OnDependenciesChecked(AppServices::DependencyStatus status);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool userIdSet_ = false;
};

} // namespace lorimel
