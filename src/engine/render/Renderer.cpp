/*
 * Manages a renderer's material slots and builds the paint for each.
 */
#include "engine/render/Renderer.h"

namespace lorimel {

AssetRef<Material> Renderer::OwnMaterial()
{
    const AssetRef<Material> shared = SharedMaterial();
    // Cloned once, then returned again until another material takes the first slot.
    if (!shared || shared != ownMaterial_) {
        ownMaterial_ = shared ? shared->Clone() : MakeAsset<Material>();
        SetMaterial(ownMaterial_);
    }
    return ownMaterial_;
}

void Renderer::SetMaterial(AssetRef<Material> material)
{
    if (materials_.empty())
        materials_.emplace_back();
    materials_.front() = std::move(material);
}

void Renderer::OnFieldsChanged()
{
    // The exchange empties the short field, so a later change of fields does not overwrite the
    // first slot again.
    if (material_)
        SetMaterial(std::exchange(material_, nullptr));
}

Paint Renderer::PaintOf(int slot) const
{
    const Material* material =
        materials_.empty() ? nullptr : materials_[std::min<std::size_t>(slot, materials_.size() - 1)].Get();
    // The paint points into this renderer and must not outlive it.
    return {.material = material, .properties = &properties_};
}

} // namespace lorimel
