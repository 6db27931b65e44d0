#pragma once

#include "engine/reflect/Describe.h"

#include <memory>
#include <string>

namespace lorimel {

enum class AD_Type { Unknown, Interstitial, RewardVideo, CrossPromotion, Banner, OfferWall, Count };
LORIMEL_ENUM(AD_Type, Unknown, Interstitial, RewardVideo, CrossPromotion, Banner, OfferWall, Count)

enum class AD_PlayingProgress { Idle, Playing, Rewarded };
enum class AD_Event_Type { Impression, Click };

/// An advert as the mediation knows it.
struct AdsUnitDefine {
    /// Fixed at the first call.
    const std::string& GetKey() const
    {
        if (key.empty())
            key = m_PluginParam + "@" + m_PluginName;
        return key;
    }

    std::string m_PluginParam;
    std::string m_PluginName;
    std::string m_Placement;
    AD_Type m_Type = AD_Type::Unknown;
    /// One showing uses it up.
    bool m_DestorySelf = true;
    /// The least that the placement pays for a thousand showings.
    float m_EcpmFloor = 0;
    int m_Weight = 0;
    mutable std::string key;
};

/// Two records are the same advert only when they are the same object.
using AdRecord = std::shared_ptr<AdsUnitDefine>;

struct PreloadAdsParam {
    std::string m_Placement;
    AD_Type m_Type = AD_Type::Unknown;
};

} // namespace lorimel
