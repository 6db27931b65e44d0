/// How the providers choose what to load, and when.
#pragma once

#include "ads/plugins/AdsUnitDefine.h"
#include "ads/plugins/PluginConfigInfo.h"

#include <map>

namespace lorimel {

/// The price floor of every placement that a provider has taken on.
class AdsPlacementEcpmMap {
public:
    static AdsPlacementEcpmMap& Instance();

    /// The placement "0" is ignored.
    void Put(const std::string& placement, float ecpm);

    /// 0 for one that is not known.
    float GetEcpmFloor(const std::string& placement) const;

private:
    std::map<std::string, float> floors_;
};

struct AdPlacement {
    std::string m_PlacementId;
    float m_EcpmFloor = 0;
};

/// A network's placements of one type, in the order configured. A floor that is no number counts as 0.
std::vector<AdPlacement> PlacementsOf(const AdsPluginInfoBase& config, AD_Type type);

/// Placements as the rungs of a ladder, best paying first. A failed load steps down; any success goes back to the top.
class Waterfall {
public:
    Waterfall() = default;

    /// Also enters the floors in the AdsPlacementEcpmMap.
    explicit Waterfall(std::vector<AdPlacement> placements);

    bool IsEmpty() const { return rungs_.empty(); }
    const std::string& Current() const { return rungs_.at(index_).m_PlacementId; }
    bool IsOnLastRung() const { return index_ + 1 >= rungs_.size(); }

    void StepDown() { index_ += IsOnLastRung() ? 0 : 1; }
    void BackToTop() { index_ = 0; }

private:
    std::vector<AdPlacement> rungs_;
    std::size_t index_ = 0;
};

/// The beat on which loads that must wait are started, so that a network without adverts is not pestered.
class CacheCycle {
public:
    explicit CacheCycle(float period, float firstWait = 0) : period_(period), timeLeft_(firstWait) {}

    /// Counts the time down. Once it has run out the cycle is due whenever the device is online, until restarted.
    bool IsDue(float delta);
    void Restart() { timeLeft_ = period_; }

private:
    float period_;
    float timeLeft_;
};

} // namespace lorimel
