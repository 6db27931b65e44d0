/*
 * Applies visibility, a colour or a material to a group of renderers, and puts back the materials
 * noted at construction. Each change goes through Living, which first drops the entries whose
 * renderer is gone.
 */
#include "ui/wrappers/RendererWrapper.h"

#include "framework/scene/MaterialPropertyBlockVisitor.h"

namespace lorimel {

RendererWrapper::RendererWrapper(const std::vector<Handle<Renderer>>& renderers)
{
    for (const Handle<Renderer>& renderer : renderers) {
        // What a renderer wears now is what ResetMaterial restores later; empty handles are
        // skipped.
        if (renderer)
            entries_.push_back({renderer, renderer->Materials()});
    }
}

void RendererWrapper::SetVisible(bool visible)
{
    for (const Entry& entry : Living())
        entry.renderer->SetEnabled(visible);
}

void RendererWrapper::SetMaterialProperty(std::string_view name, Color value)
{
    MaterialPropertyBlock& block = MaterialPropertyBlockVisitor::Instance();
    block.SetColor(name, value);
    for (const Entry& entry : Living())
        entry.renderer->SetPropertyBlock(block);
}

void RendererWrapper::SetMaterial(const AssetRef<Material>& material)
{
    // Keeps the number of slots: a renderer with 3 materials gets the new one 3 times.
    for (const Entry& entry : Living())
        entry.renderer->SetMaterials(std::vector(entry.renderer->Materials().size(), material));
}

void RendererWrapper::ResetMaterial()
{
    for (const Entry& entry : Living())
        entry.renderer->SetMaterials(entry.originalMaterials);
}

const std::vector<RendererWrapper::Entry>& RendererWrapper::Living()
{
    std::erase_if(entries_, [](const Entry& entry) { return !entry.renderer; });
    return entries_;
}

} // namespace lorimel
