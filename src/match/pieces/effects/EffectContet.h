#pragma once

#include "engine/object/Component.h"
#include "match/pieces/effects/EffectManager.h"

namespace lorimel {

/// The timer of an effect that is shown for a while.
class EffectContet final : public Component {
public:
    void ShowEffect(float time, bool isAutoDestroy, EffectManager::Callback fun);

private:
    void EffectComplete();

    bool isAutoDestroy_ = true;
    EffectManager::Callback fun_;
};

} // namespace lorimel
