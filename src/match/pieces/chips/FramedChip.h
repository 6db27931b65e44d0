#pragma once

#include "engine/render/SpriteRenderer.h"
#include "match/board/content/IChip.h"

namespace lorimel {

/// A chip whose picture is "Icon/RealIcon": clips move the frame "Icon", while the picture has a life of its own.
class FramedChip : public IChip {
public:
    void Initialize() override
    {
        IChip::Initialize();
        iconTransform_ = Owner().Require("Icon/RealIcon");
        IconRenderer = iconTransform_->GetComponent<SpriteRenderer>();
    }
};

} // namespace lorimel
