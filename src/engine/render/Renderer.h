#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Paint.h"

namespace lorimel {

/// A drawable in the world that has material slots. Templates give "material", or "materials" for several.
class Renderer : public Drawable {
    LORIMEL_DESCRIBE(Renderer, Drawable, material_, materials_)

public:
    /// The first slot's material, which others may share; empty when there is none.
    AssetRef<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    /// The same, but first replaced by a copy of this renderer's own, so that changes touch nothing else.
    AssetRef<Material> OwnMaterial();
    void SetMaterial(AssetRef<Material> material);

    const std::vector<AssetRef<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<AssetRef<Material>> materials) { materials_ = std::move(materials); }

    /// Values that win over those of all its materials. The block is copied.
    const MaterialPropertyBlock& PropertyBlock() const { return properties_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }

    /// Its place in `Lighting::lightmaps`, or -1; and the scale and offset of the second UV set within that map.
    int LightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(int index) { lightmapIndex_ = index; }
    Vec4 LightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(Vec4 scaleOffset) { lightmapScaleOffset_ = scaleOffset; }

    virtual Bounds LocalBounds() const { return {}; }
    Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().LocalToWorld()); }

protected:
    void OnFieldsChanged() override;

    /// A slot's material with this renderer's values. Slots past the last use the last.
    Paint PaintOf(int slot = 0) const;

private:
    /// Only a template's short way to fill the first slot.
    AssetRef<Material> material_;
    std::vector<AssetRef<Material>> materials_;
    AssetRef<Material> ownMaterial_;
    MaterialPropertyBlock properties_;
    int lightmapIndex_ = -1;
    Vec4 lightmapScaleOffset_{1, 1, 0, 0};
};

} // namespace lorimel
