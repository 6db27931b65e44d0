#pragma once

#include "ads/AubrellAdBase.h"

namespace lorimel {

/// This game's advert rules: daily caps by the local date, one cool-down, and showing through the mediation.
class DecoAds final : public AubrellAdBase {
public:
    /// A video counts for the day when it has paid, an interstitial as soon as it is asked for.
    bool TryShowRewardedVideo(AubrellPos pos, Callback callback) override;
    bool TryShowInterstitial(const AubrellPosData& data, Callback callback) override;

    bool IsRewardVideoReady(AubrellPos pos) const override;
    bool IsInterstitialReady(AubrellPos pos) const override;

    /// The first of these checks on a new day starts its counters again.
    bool IsRewardedVideoMeetCap(AubrellPos pos) override;
    bool IsInterstitialMeetCap(AubrellPos pos) override;

    bool IsIntersititailInCD(AubrellPos pos) const override;
    bool IsInterstitialLevelUnlock() const override;

private:
    static void ResetReward();
    static void ResetInterstitial();
};

} // namespace lorimel
