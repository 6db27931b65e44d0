#pragma once

#include "ads/IDataStatProvider.h"
#include "engine/core/Checked.h"
#include "engine/object/SceneObject.h"

namespace lorimel {

struct AdjustConfigInfo;

/// The attribution provider: passes events on under their configured tokens, and learns who invited the player.
class AdjustPlugin final : public IDataStatProvider {
public:
    void Initialize() override;

    /// `info` is a JSON object. That of a "purchase" needs "price", "currency", "transactionId" and "isTest".
    void TrackEvent(const std::string& eventId, std::int64_t secondsInUTC, const std::string& info) override;
    std::string GetTrackeeID() const override;
    std::string GetTrackerUrl(const std::string& name) const override;
    std::string GetInviteCode() const override { return inviteCode_; }

private:
    Checked<const AdjustConfigInfo> config_;
    /// The service's own object, from its packaged template; it stays for the whole run.
    Handle<SceneObject> agent_;
    std::string inviteCode_;
};

} // namespace lorimel
