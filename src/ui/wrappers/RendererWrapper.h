#pragma once

#include "engine/render/Renderer.h"

namespace lorimel {

/// Several renderers handled as one. It remembers their materials, so that it can put them back.
class RendererWrapper {
public:
    explicit RendererWrapper(const std::vector<Handle<Renderer>>& renderers = {});

    void SetVisible(bool visible);
    void SetMaterialProperty(std::string_view name, Color value);

    /// Into every slot.
    void SetMaterial(const AssetRef<Material>& material);
    void ResetMaterial();

private:
    struct Entry {
        Handle<Renderer> renderer;
        std::vector<AssetRef<Material>> originalMaterials;
    };

    const std::vector<Entry>& Living();

    std::vector<Entry> entries_;
};

} // namespace lorimel
