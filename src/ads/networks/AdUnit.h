#pragma once

#include "ads/plugins/AdsUnitDefine.h"

namespace lorimel {

/// A placement's advert, for the networks that keep an object for each.
template <class NetworkAd>
struct AdUnit {
    enum class AdUnitProgress { Inited, Loading, Loaded, Watching, Watched };

    AD_Type Type() const { return m_AdsUnitDefine->m_Type; }
    const std::string& GetPlacement() const { return m_AdsUnitDefine->m_Placement; }

    AdRecord m_AdsUnitDefine;
    std::shared_ptr<NetworkAd> agent;
    AdUnitProgress m_Progress = AdUnitProgress::Inited;
};

} // namespace lorimel
