#pragma once

#include "engine/animation/clip/ClipDriver.h"

namespace lorimel {

/// Animates a cut-out figure whose bones are its object's descendants. Each clip blends in from the pose before it,
/// and the bones that it does not key return to where the template has them.
class SkeletonPlayer final : public ClipDriver {
    LORIMEL_DESCRIBE(SkeletonPlayer, ClipDriver, clips_, autoplay_)

public:
    SkeletonPlayer() : ClipDriver(kDefaultBlendSeconds) {}

    /// In the order of the template.
    const std::vector<AssetRef<AnimationClip>>& Animations() const { return clips_.All(); }

    /// From the start. False when there is no animation of that name.
    bool Play(std::string_view name, bool loop);

private:
    static constexpr float kDefaultBlendSeconds = 0.15f;

    void OnEnable() override;

    ClipSet clips_;
    /// Loops whenever the object is switched on.
    std::string autoplay_;
};

} // namespace lorimel
