#pragma once

#include "framework/application/GlobalSystem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace lorimel {

/// Offers an interstitial when the player comes back from the background, unless the game itself sent them away.
class GamePauseManager final : public GlobalSystem<GamePauseManager>, public IOnApplicationPause {
public:
    enum class PauseReasonMask : std::uint8_t {
        BindFacebook = 1,
        LikeUs = 2,
        RateUs = 4,
        Pay = 8,
        Share = 16,
        VideoAds = 32,
    };

    /// Call just before handing the screen to another program or to an advert. It holds until the next resume.
    void RegisterPauseReason(PauseReasonMask mask) { pauseReason_ |= static_cast<std::uint8_t>(mask); }

    /// Runs once, at the next resume.
    void AddCallback(std::function<void()> callback);

    void OnApplicationPause(bool pause) override;

private:
    void Resume();

    std::uint8_t pauseReason_ = 0;
    std::vector<std::function<void()>> pauseCallbacks_;
    float pauseTime_ = 0;
};

} // namespace lorimel
