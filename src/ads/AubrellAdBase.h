/// The advert slot of `AubrellCommon`: the rules for when an advert may show.
#pragma once

#include "gamedata/inventory/AubrellPosData.h"

#include <functional>
#include <string>

namespace lorimel {

// TODO(AubrellAdBase): the rules, counters and cool-downs.
class AubrellAdBase {
public:
    /// Whether the advert played, and a text about it.
    using Callback = std::function<void(bool, const std::string&)>;

    virtual ~AubrellAdBase() = default;

    virtual bool ShouldShowRV(AubrellPos pos) { return false; }
    virtual bool ShouldShowInterstitial(const AubrellPosData& pos) { return false; }
    virtual bool TryShowRewardedVideo(AubrellPos pos, Callback callback) { return true; }
    virtual bool TryShowInterstitial(const AubrellPosData& pos, Callback callback) { return false; }
};

} // namespace lorimel
