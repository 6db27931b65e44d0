#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Decides how many pixels a unit of its root canvas takes. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
    LORIMEL_DESCRIBE(CanvasScaler, Component, reference_, mode_, match_)

public:
    static constexpr Vec2 kDesignSize{1334, 750};

    enum class Mode {
        /// The reference size is always whole on screen; the canvas grows in one direction.
        Expand,
        /// The canvas keeps the reference's width (match 0), its height (1), or a blend of them.
        Match
    };

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size) { reference_ = size; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    float ScaleFor(Vec2 pixels) const
    {
        const Vec2 ratio = pixels / reference_;
        if (mode_ == Mode::Expand)
            return std::min(ratio.x, ratio.y);
        return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
    }

private:
    Vec2 reference_ = kDesignSize;
    Mode mode_ = Mode::Expand;
    float match_ = 0;
};

LORIMEL_ENUM(CanvasScaler::Mode, Expand, Match)

} // namespace lorimel
