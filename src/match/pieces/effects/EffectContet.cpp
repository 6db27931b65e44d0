/*
 * Holds the effect for the given time, then passes its object to the callback before any
 * destruction, so that the callback still gets a living object.
 */
#include "match/pieces/effects/EffectContet.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/object/Scene.h"

namespace lorimel {

void EffectContet::ShowEffect(float time, bool isAutoDestroy, EffectManager::Callback fun)
{
    isAutoDestroy_ = isAutoDestroy;
    fun_ = std::move(fun);
    Tweens::DelayedCall(time, [this] { EffectComplete(); }).BoundTo(this);
}

void EffectContet::EffectComplete()
{
    if (fun_)
        fun_(OwnerHandle());
    if (isAutoDestroy_)
        Destroy(OwnerHandle());
}

} // namespace lorimel
