#pragma once

#include "engine/render/effects/PostProcessVolume.h"
#include "engine/render/gl/FlatPass.h"

#include <array>

namespace lorimel {

/// Adds bloom and colour grading to a picture.
class PostPass {
public:
    explicit PostPass(FlatPass& flat);

    void Apply(const Texture& source, RenderTexture& destination, const std::optional<Bloom>& bloom,
               const std::optional<ColorGrading>& grading);

private:
    /// Leaves the blurred highlights in the first glow texture.
    void MakeGlow(const Texture& source, const Bloom& bloom);
    void Run(const Material& material, const Texture& source, const RenderTexture& destination);

    FlatPass& flat_;
    Material highlights_;
    Material blur_;
    Material grade_;
    Material glowAndGrade_;
    std::array<AssetRef<RenderTexture>, 2> glow_;
};

} // namespace lorimel
