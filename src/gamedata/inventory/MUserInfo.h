/// The player's level and goods, kept in the save. No amount falls below 0, and lives never pass their maximum.
///
/// The game goes through `MUserInfoManager`, which also announces changes on the event bus.
#pragma once

#include "engine/core/Signal.h"
#include "gamedata/inventory/AubrellPosData.h"
#include "gamedata/inventory/GoodId.h"

namespace lorimel {

class MUserInfo {
public:
    /// What changed, its new amount, and whether displays should wait for an animation before they show it.
    using Observers = Signal<GoodId, int, bool>;

    /// The "goods" under which observers hear of the level.
    static constexpr GoodId kLevel{0};

    /// At least 1.
    int Level() const;
    /// Also hands out the boosters that this level unlocks.
    void SetLevel(int level);

    int GetGoodsValue(GoodId goods) const;
    /// Tells the observers, but not analytics.
    void SetGoodsValue(GoodId goods, int value, bool delay = false);
    /// Adds `amount`, which may be negative, and reports the change actually made to analytics.
    void ItemChange(GoodId goods, int amount, const AubrellPosData& data, bool delay = false);

    Observers& Changed() { return changed_; }

    /// Tells the server that the invited player got far enough for the inviter's reward.
    void SendInviteAwardRequest() const;
    /// Sends that request again if it failed.
    void CheckInviteAwardRequest() const;

private:
    Observers changed_;
};

} // namespace lorimel
