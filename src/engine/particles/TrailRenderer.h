#pragma once

#include "engine/animation/Curve.h"
#include "engine/particles/EffectRenderer.h"
#include "engine/particles/Footprints.h"

namespace lorimel {

/// A ribbon along the way that its object has lately come. The middle column of the sprite runs across it.
class TrailRenderer final : public EffectRenderer {
    LORIMEL_DESCRIBE(TrailRenderer, EffectRenderer, time_, width_, color_, endColor_, taper_, fade_)

public:
    /// How long a point of the trail lasts.
    float Lifetime() const { return time_; }

    /// At the object, and at the far end. `fade` thins out both.
    Color StartColor() const { return color_; }
    Color EndColor() const { return endColor_.value_or(color_); }
    void SetStartColor(Color color) { color_ = color; }
    void SetEndColor(Color color) { endColor_ = color; }

    /// Call after putting the object somewhere else, so that the jump leaves no trail.
    void Clear() { footprints_.Clear(); }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void DrawEffect(DrawList& list, float alpha) override;

    float time_ = 0.25f;
    float width_ = 0.3f;
    Color color_;
    std::optional<Color> endColor_;
    /// From the object at 0 to the far end at 1.
    Curve taper_{std::vector<Keyframe<float>>{{0, 1}, {1, 0.2f}}};
    Curve fade_{std::vector<Keyframe<float>>{{0, 1}, {1, 0}}};

    Footprints footprints_;
};

} // namespace lorimel
