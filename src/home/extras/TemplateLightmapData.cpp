/*
 * Points the listed renderers at their lightmaps and then replaces the scene's whole lightmap list
 * with this component's textures.
 */
#include "home/extras/TemplateLightmapData.h"

#include "engine/render/lighting/Lighting.h"

namespace lorimel {

void TemplateLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos, int lightmapOffsetIndex)
{
    for (const RendererInfo& info : infos) {
        if (!info.renderer)
            continue;
        info.renderer->SetLightmapIndex(lightmapOffsetIndex + info.lightmapIndex);
        info.renderer->SetLightmapScaleOffset(info.lightmapOffsetScale);
    }
}

void TemplateLightmapData::ApplySetting() const
{
    if (m_RendererInfo.empty())
        return;
    // The offset is 0 because the list is replaced rather than appended to, so the stored indices
    // count from its start.
    ApplyRendererInfo(m_RendererInfo, 0);

    std::vector<LightmapData>& lightmaps = Lighting::Current().lightmaps;
    lightmaps.clear();
    // With three lightmaps and two directions, the third gets null.
    for (std::size_t i = 0; i < m_Lightmaps.size(); ++i)
        lightmaps.push_back({m_Lightmaps[i], i < m_LightDirs.size() ? m_LightDirs[i] : nullptr});
}

} // namespace lorimel
