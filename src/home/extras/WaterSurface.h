#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"

namespace lorimel {

class Material;

/// Scrolls the waves of its renderer's material, if that is a water material. On a solid mesh this has the whole room
/// drawn anew in every frame, so give it a flat one.
class WaterSurface final : public Component {
public:
    /// How the name of a water material begins.
    static constexpr char matName[] = "Water_01";

private:
    void OnEnable() override { StartRoutine(WatchMaterial()); }
    void OnDisable() override { StopAllRoutines(); }
    void OnUpdate() override;
    Routine WatchMaterial();

    AssetRef<Material> mat_;
};

} // namespace lorimel
