#pragma once

#include "match/pieces/effects/IEffect.h"

namespace lorimel {

/// Lasts as long as its clip "Effect".
class AnimationEffect : public IEffect {
public:
    bool IsComplete() const override;

protected:
    void Launch() override;

private:
    static constexpr const char* kClipName = "Effect";
};

} // namespace lorimel
