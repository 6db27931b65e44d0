#pragma once

#include "engine/object/Component.h"
#include "platform/adverts/AdExchange.h"

namespace lorimel {

class SimulatedDialog;

/// The one advert that every simulated network shows: a postcard with a countdown.
///
/// Like an advert on a phone it pauses the game and stops its time. The game depends on that: the pause is how it
/// learns that a video was started and never paid.
class PlaceholderAdvert final : public Component {
    LORIMEL_DESCRIBE(PlaceholderAdvert, Component)

public:
    static constexpr float kRewardedSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    static void Play(bool rewarded, const AdExchange::ShowEvents& events);

    /// An advert whose screen opens and falls shut at once.
    static void Fail(const AdExchange::ShowEvents& events);

private:
    void Begin(bool rewarded);
    void OnUpdate() override;
    void End(bool completed);

    Handle<SimulatedDialog> dialog_;
    AdExchange::ShowEvents events_;
    float duration_ = 0;
    float shownFor_ = 0;
    float gameTimeScale_ = 1;
    bool ended_ = false;
};

} // namespace lorimel
