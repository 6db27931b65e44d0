#pragma once

#include "sdk/core/Manager.h"

#include <map>
#include <optional>
#include <string>

namespace lorimel {

/// Named texts that the server keeps about the player. From the first use on they are fetched every 30 seconds, and
/// the last ones fetched are there at once after a restart.
class PlayerPropertiesManager final : public Manager<PlayerPropertiesManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Network.PlayerProperties.PlayerPropertiesManager";

    std::optional<std::string> GetPlayerProperty(const std::string& name) const;

    void Load();
    void Save() const;
    /// Does nothing while a request is in flight.
    void Sync();

private:
    void OnCreate() override { Load(); }
    void OnStart() override { Sync(); }
    void OnUpdate() override;

    std::map<std::string, std::string> properties_;
    float syncTimer_ = 0;
    bool syncLock_ = false;
};

} // namespace lorimel
