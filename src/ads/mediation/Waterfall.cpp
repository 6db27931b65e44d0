/*
 * Turns a network's configured placements into a list with the highest floor first. Building a
 * Waterfall also records the floors in one shared map, where IAdsProvider::NewRecord looks them
 * up. CacheCycle counts down a wait and then answers by whether the network is reachable.
 */
#include "ads/mediation/Waterfall.h"

#include "ads/plugins/Collections.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/Strings.h"
#include "engine/http/Reachability.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

AdsPlacementEcpmMap& AdsPlacementEcpmMap::Instance()
{
    return RunSingleton<AdsPlacementEcpmMap>::Instance();
}

void AdsPlacementEcpmMap::Put(const std::string& placement, float ecpm)
{
    // Placement "0" is not recorded, so a lookup for it gets the default.
    if (placement != "0")
        floors_[placement] = ecpm;
}

float AdsPlacementEcpmMap::GetEcpmFloor(const std::string& placement) const
{
    return placement.empty() ? 0 : Util::GetDefault(floors_, placement);
}

std::vector<AdPlacement> PlacementsOf(const AdsPluginInfoBase& config, AD_Type type)
{
    std::vector<AdPlacement> placements;
    for (const KVPair& pair : type == AD_Type::RewardVideo ? config.AndroidRewardedPlacementsWithEcpmFloor
                                                           : config.AndroidInterstitialPlacementsWithEcpmFloor) {
        const std::optional<float> floor = ParseNumber<float>(pair.value);
        if (!floor)
            DebugUtil::LogWarning("The floor of placement {} is not a number: {}", pair.key, pair.value);
        // An unreadable floor becomes 0: the placement is kept, but sorts behind those with
        // positive floors.
        placements.push_back({pair.key, floor.value_or(0)});
    }
    return placements;
}

Waterfall::Waterfall(std::vector<AdPlacement> placements) : rungs_(std::move(placements))
{
    for (const AdPlacement& rung : rungs_)
        AdsPlacementEcpmMap::Instance().Put(rung.m_PlacementId, rung.m_EcpmFloor);
    std::ranges::sort(rungs_, std::greater{}, &AdPlacement::m_EcpmFloor);
}

bool CacheCycle::IsDue(float delta)
{
    if (timeLeft_ <= 0)
        return Reachability::IsReachable();
    // The call that uses up the time still answers false: with 1.0 left and steps of 0.5, the
    // third call is the first that can be due.
    timeLeft_ -= delta;
    return false;
}

} // namespace lorimel
