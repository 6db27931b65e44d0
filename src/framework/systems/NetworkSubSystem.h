#pragma once

#include "engine/routine/Routine.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Decides at start whether the game runs online. After an offline start it waits for a network, and then makes one
/// attempt to go online.
class NetworkSubSystem final : public GlobalSystem<NetworkSubSystem>, public IInitable {
public:
    void Init() override;
    void Release() override {}

    /// Never goes back to false.
    bool UseNetwork() const { return useNetwork_; }

private:
    static constexpr float kUpdateInterval = 3;

    Routine WatchNetwork();
    void OnVersionFileLoaded(bool success);

    bool useNetwork_ = false;
    bool loadingVersionFile_ = false;
};

} // namespace lorimel
