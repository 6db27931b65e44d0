#pragma once

#include "gamedata/inventory/AubrellPosData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lorimel {

/// The advert slot of `AubrellCommon`: the order in which the rules are asked. Ask `ShouldShow...` before `TryShow...`.
class AubrellAdBase {
public:
    /// Whether the advert played, and a text about it. For a video that is closed early it never comes.
    using Callback = std::function<void(bool, const std::string&)>;

    /// A player who has spent more than this sees no interstitials.
    static constexpr std::uint64_t kPayingPlayerCents = 298;

    virtual ~AubrellAdBase() = default;

    /// True only the first time.
    virtual bool Init();

    /// The unlock level of videos is left to the windows that offer them.
    virtual bool ShouldShowRV(AubrellPos pos);
    virtual bool ShouldShowInterstitial(const AubrellPosData& pos);
    virtual bool TryShowRewardedVideo(AubrellPos pos, Callback callback) { return true; }
    virtual bool TryShowInterstitial(const AubrellPosData& pos, Callback callback) { return false; }

    virtual bool IsRewardVideoReady(AubrellPos pos) const { return true; }
    virtual bool IsRewardedVideoMeetCap(AubrellPos pos) { return false; }
    virtual bool IsRewardVideoInCD(AubrellPos pos) const { return false; }

    virtual bool IsInterstitialReady(AubrellPos pos) const { return true; }
    virtual bool IsInterstitialMeetCap(AubrellPos pos) { return false; }
    virtual bool IsIntersititailInCD(AubrellPos pos) const { return false; }
    virtual bool IsInterstitialLevelUnlock() const { return false; }
    virtual void ClearInterstitialCD() { lastOtherInterstitialTime_ = 0; }

    virtual int GetInterstitialBufferCount() const;
    virtual int GetRewardBufferCount() const;
    virtual std::string GetAdsStatus() const { return {}; }

    /// Counts a watched video for today.
    virtual void RefreshRewardTimeFlag(AubrellPos pos);
    virtual void RewardedVideoCallBack(AubrellPos pos, std::int64_t startTime, const std::string& extra);
    virtual void EmptyInCallBack(AubrellPos pos);

    bool isInterstitialBanned = false;
    bool isRewardedVideoBanned = false;

protected:
    /// The local date, as the daily counters are marked with it.
    static std::string Today();

    /// When the last interstitial ended, in milliseconds since 1970.
    std::int64_t lastOtherInterstitialTime_ = 0;

private:
    bool isInit_ = false;
};

} // namespace lorimel
