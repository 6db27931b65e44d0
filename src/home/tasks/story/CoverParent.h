#pragma once

#include "engine/ui/RectTransform.h"

namespace lorimel {

/// Scales a picture until it covers its parent, whatever the shape of the screen.
class CoverParent final : public Component {
    void OnLateUpdate() override
    {
        const Vec2 ratio = RectTransform::Of(*Owner().Parent()).Size() / RectTransform::Of(Owner()).Size();
        Owner().SetLocalScale(std::max(ratio.x, ratio.y));
    }
};

} // namespace lorimel
