/*
 * Resolves what a paint really uses: its own property values first, then the material's, then a
 * fallback or null. `AddTo` puts the resolved state into a fingerprint.
 */
#include "engine/render/Paint.h"

#include "engine/render/Fingerprint.h"
#include "engine/time/Time.h"

namespace lorimel {

Vec4 Paint::Vector(std::string_view name, Vec4 fallback) const
{
    if (const auto found = properties ? properties->FindVector(name) : std::nullopt)
        return *found;
    return material ? material->FindVector(name).value_or(fallback) : fallback;
}

const Texture* Paint::FindTexture(std::string_view name) const
{
    // A null texture in the properties does not hide the material's; the search goes on.
    if (const Texture* found = properties ? properties->GetTexture(name).Get() : nullptr)
        return found;
    return material ? material->GetTexture(name).Get() : nullptr;
}

const Shader* Paint::CustomShader() const
{
    return material ? material->GetShader().Get() : nullptr;
}

Blend Paint::FinalBlend() const
{
    // An explicit blend wins; `Automatic` without a material becomes `Alpha`.
    if (blend != Blend::Automatic)
        return blend;
    return material ? material->GetBlend() : Blend::Alpha;
}

void Paint::AddTo(Fingerprint& fingerprint) const
{
    // The resolved blend is added, so `Automatic` and the same blend set outright count alike.
    fingerprint.Add(texture ? texture->Revision() : 0, FinalBlend());
    if (material) {
        material->AddTo(fingerprint);
        fingerprint.Add(material->GetShading(), material->IsDoubleSided());
    }
    if (properties)
        properties->AddTo(fingerprint);
    // The current time makes an animated shader's fingerprint change even when no property does.
    if (const Shader* shader = CustomShader())
        fingerprint.Add(shader->Revision(), shader->IsAnimated() ? Time::Now() : 0);
}

} // namespace lorimel
