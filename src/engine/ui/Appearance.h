#pragma once

#include "engine/core/Math.h"

namespace lorimel {

/// What an object and its ancestors do to the graphics beneath them.
struct Appearance {
    float alpha = 1;
    bool greyed = false;
    /// Applied in world space, to the picture only: nothing moves for hit testing or layout.
    Mat4 distortion{1};
};

/// A component that changes how its object's whole tree is drawn.
class IAppearanceModifier {
public:
    virtual void Modify(Appearance& appearance) const = 0;

protected:
    ~IAppearanceModifier() = default;
};

} // namespace lorimel
