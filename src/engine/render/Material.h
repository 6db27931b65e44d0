#pragma once

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace lorimel {

/// `Flat` surfaces are drawn in sorting order like sprites. The other two make a mesh solid: it is drawn with depth,
/// before all that is flat, either under the scene's lights or in its own colours.
enum class Shading { Flat, Lit, Unlit };
LORIMEL_ENUM(Shading, Flat, Lit, Unlit)

/// `Automatic` is `Alpha` for what is flat or has a translucent "_Color", and `Opaque` otherwise.
enum class Blend { Automatic, Opaque, Alpha, Additive, Multiply };
LORIMEL_ENUM(Blend, Automatic, Opaque, Alpha, Additive, Multiply)

/// How a surface looks. Every material knows "_Color" and "_MainTex"; solid ones also "_MainTex_ST" (tiling and
/// offset), and lit ones "_Emission" (a colour) and "_Gloss" (0 to 1). Other properties go to its shader.
class Material final : public Asset, public MaterialPropertyBlock {
    LORIMEL_DESCRIBE(Material, MaterialPropertyBlock, shading_, blend_, shader_, doubleSided_)

public:
    static constexpr std::string_view kTiling = "_MainTex_ST";
    static constexpr std::string_view kEmission = "_Emission";
    static constexpr std::string_view kGloss = "_Gloss";

    Material() = default;
    explicit Material(AssetRef<Shader> shader) : shader_(std::move(shader)) {}
    explicit Material(Shading shading, Color color = Color::White()) : shading_(shading) { SetColor(kColor, color); }

    /// A copy that can be changed without touching what else uses this one.
    AssetRef<Material> Clone() const { return MakeAsset<Material>(*this); }

    Shading GetShading() const { return shading_; }
    void SetShading(Shading shading) { shading_ = shading; }
    bool IsSolid() const { return shading_ != Shading::Flat; }

    /// Never `Automatic`.
    Blend GetBlend() const
    {
        if (blend_ != Blend::Automatic)
            return blend_;
        return IsSolid() && GetColor(kColor).a >= 1 ? Blend::Opaque : Blend::Alpha;
    }
    void SetBlend(Blend blend) { blend_ = blend; }

    const AssetRef<Shader>& GetShader() const { return shader_; }
    void SetShader(AssetRef<Shader> shader) { shader_ = std::move(shader); }

    /// Solid meshes show only their front unless this is set.
    bool IsDoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }

private:
    Shading shading_ = Shading::Flat;
    Blend blend_ = Blend::Automatic;
    AssetRef<Shader> shader_;
    bool doubleSided_ = false;
};

} // namespace lorimel
