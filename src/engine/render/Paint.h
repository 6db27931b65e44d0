#pragma once

#include "engine/render/Material.h"

namespace lorimel {

/// What a shape is filled with. The default is plain white, to be tinted by the shape's vertices.
struct Paint {
    /// When there is none, the material's "_MainTex".
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// `Automatic` leaves it to the material.
    Blend blend = Blend::Automatic;
    /// Values that win over the material's.
    const MaterialPropertyBlock* properties = nullptr;

    Vec4 Vector(std::string_view name, Vec4 fallback) const;
    const Texture* FindTexture(std::string_view name) const;
    const Texture* MainTexture() const { return texture ? texture : FindTexture(Material::kMainTexture); }
    const Shader* CustomShader() const;
    /// Never `Automatic`.
    Blend FinalBlend() const;

    void AddTo(Fingerprint& fingerprint) const;
    bool operator==(const Paint&) const = default;
};

} // namespace lorimel
