#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace lorimel {

/// Carries a model's baked light, and installs it. The model that was switched on last lights the scene.
class TemplateLightmapData final : public Component {
public:
    struct RendererInfo {
        Handle<Renderer> renderer;
        int lightmapIndex = 0;
        Vec4 lightmapOffsetScale{1, 1, 0, 0};

        LORIMEL_DESCRIBE(RendererInfo, void, renderer, lightmapIndex, lightmapOffsetScale)
    };

    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex);

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<AssetRef<Texture>> m_Lightmaps;
    /// Each belongs to the lightmap in the same place; those at the end may be left out.
    std::vector<AssetRef<Texture>> m_LightDirs;

    LORIMEL_DESCRIBE(TemplateLightmapData, Component, m_RendererInfo, m_Lightmaps, m_LightDirs)

private:
    void OnCreate() override { ApplySetting(); }
    void OnEnable() override { ApplySetting(); }
    void ApplySetting() const;
};

} // namespace lorimel
