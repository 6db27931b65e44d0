#pragma once

#include "engine/ui/RectTransform.h"

namespace lorimel {

/// Scales a picture to its parent, whatever the shape of the screen: until it covers that, or else to be seen whole.
class FitPicture final : public Component {
    LORIMEL_DESCRIBE(FitPicture, Component, cover_)

    void OnLateUpdate() override
    {
        const Vec2 ratio = RectTransform::Of(*Owner().Parent()).Size() / RectTransform::Of(Owner()).Size();
        Owner().SetLocalScale(cover_ ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    }

    bool cover_ = false;
};

} // namespace lorimel
