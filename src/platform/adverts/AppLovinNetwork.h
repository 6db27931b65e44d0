/// What the AppLovin provider needs of its network, on the simulated exchange. Its events are short texts, sent as the
/// message "onAppLovinEventReceived" to a scene object.
#pragma once

#include <string>

namespace lorimel::AppLovinNetwork {

inline constexpr float AD_POSITION_CENTER = -10000;
inline constexpr float AD_POSITION_BOTTOM = -50000;

void InitializeSdk();
void SetListener(std::string sceneObjectName);

void PreloadInterstitial(const std::string& zoneId);
void LoadRewardedInterstitial(const std::string& zoneId);

/// Without a zone: the zone that was asked for last.
bool HasPreloadedInterstitial(const std::string& zoneId = {});
bool IsIncentInterstitialReady(const std::string& zoneId = {});

void ShowInterstitialForZoneId(const std::string& zoneId);
void ShowRewardedInterstitialForZoneId(const std::string& zoneId);

/// A banner. The exchange has none, so nothing appears.
void ShowAd(float x, float y);

} // namespace lorimel::AppLovinNetwork
