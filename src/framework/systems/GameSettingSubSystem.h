#pragma once

#include "engine/render/lighting/Lighting.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Settings of input, sound and lighting that hold for the whole game.
class GameSettingSubSystem final : public GlobalSystem<GameSettingSubSystem>, public IStart {
public:
    /// Allows one touch at a time, and brings back the player's music and sound switches.
    void Start() override;

    /// Switching off puts the scene's light maps aside; switching on gives them to a scene that has none.
    void EnableLightMap(bool enable);

private:
    std::vector<LightmapData> currentLightmapDatas_;
};

} // namespace lorimel
