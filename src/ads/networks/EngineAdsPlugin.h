#pragma once

#include "ads/mediation/IAdsProvider.h"
#include "platform/adverts/EngineAdService.h"

namespace lorimel {

/// The network that loads by itself. The provider polls it, and reports each type once between showings, with no
/// floor and no weight: it is the last resort.
class EngineAdsPlugin final : public IAdsProvider {
public:
    static constexpr float CHECKING_CD = 30;
    static constexpr char PLACEMENT_INTERSTITIAL[] = "video";
    static constexpr char PLACEMENT_REWARDEDVIDEO[] = "rewardedVideo";

    void Initialize() override;
    void PreloadAds() override { CheckAdsReady(); }
    bool PlayAds(const AdRecord& record) override;
    bool IsAdsReady(const AdRecord& record) const override;

private:
    static const char* PlacementOf(AD_Type type);

    void Tick(float delta) override;
    void CheckAdsReady();
    void OnShowResult(const AdRecord& record, EngineAdService::ShowResult result);

    float timer_ = 0;
    PerAdType<bool> reported_;
};

} // namespace lorimel
