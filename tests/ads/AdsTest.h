#pragma once

#include "ads/mediation/AdsManager.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "engine/core/Json.h"
#include "engine/http/Reachability.h"
#include "platform/adverts/AdExchange.h"
#include "platform/adverts/PlaceholderAdvert.h"
#include "support/GameTest.h"
#include "support/Restorer.h"

#include <gmock/gmock.h>

namespace lorimel {

/// The game online, with the advert networks that a test configures.
///
/// What the networks supply and whether the network is reachable belong to the process; whatever a test makes of
/// them, every network fills again and the network is as it was when the test ends.
class AdsTest : public GameTest {
protected:
    using Supply = AdExchange::Supply;

    AdsTest()
    {
        restore.Keep(Reachability::IsReachable, Reachability::Assume);
        restore.Then([] { AdExchange::SetSupply(Supply::Fill); });
    }

    /// The members of "m_Map".
    virtual Json Plugins() const = 0;

    /// A network with the same placements, given as id and floor, for both types. Interstitial ids end in "i".
    static Json Network(int weight, const std::vector<std::pair<std::string, std::string>>& placements)
    {
        Json network{{"adsWeight", weight}, {"interstitialWeight", weight}};
        for (const auto& [id, floor] : placements) {
            network["AndroidRewardedPlacementsWithEcpmFloor"].push_back({{"key", id}, {"value", floor}});
            network["AndroidInterstitialPlacementsWithEcpmFloor"].push_back({{"key", id + "i"}, {"value", floor}});
        }
        return network;
    }

    static AdsManager& Mediation() { return AdsManager::Instance(); }

    void BeforeBoot() override
    {
        PluginsInfoManager::Instance().m_ConfigInfo = PluginConfigInfo::FromJson({{"m_Map", Plugins()}});
    }

    void AfterBoot() override { Reachability::Assume(true); }

    void Wait(float seconds)
    {
        constexpr float kLongFrame = 0.25f;
        RunFrames(static_cast<int>(seconds / kLongFrame), kLongFrame);
    }

    void WatchToTheEnd() { Wait(PlaceholderAdvert::kRewardedSeconds + 2); }

    Restorer restore;
};

} // namespace lorimel
