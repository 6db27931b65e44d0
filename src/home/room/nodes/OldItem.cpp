/*
 * Takes an old item away and can bring it back, with a flag that makes a repeated call of either
 * kind do nothing. An item with a farewell effect has its other parts hidden and is switched off
 * after a delay; one without is switched off at once.
 */
#include "home/room/nodes/OldItem.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/MeshRenderer.h"

namespace lorimel {

namespace {

constexpr char kEffectName[] = "disappear";
constexpr float kEffectSeconds = 5;

} // namespace

void OldItem::Remove(bool withEffect)
{
    if (std::exchange(removed_, true))
        return;
    const Handle<SceneObject> effect = object_->Find(kEffectName);
    if (!effect) {
        object_->SetActive(false);
        return;
    }

    // Furniture that has a way of going always takes its time, even when it goes without being seen to.
    for (const Handle<SceneObject>& part : object_->Children()) {
        // Parts that were already off are not listed, or Restore would turn them on.
        if (part != effect && part->ActiveSelf())
            hiddenParts_.push_back(part);
    }
    ShowBody(false);
    if (withEffect)
        effect->SetActive(true);
    farewell_ = Tweens::DelayedCall(kEffectSeconds, [object = object_] { object->SetActive(false); }).BoundTo(object_);
}

void OldItem::Restore()
{
    if (!std::exchange(removed_, false))
        return;
    // Otherwise the pending call would switch the restored item off again.
    farewell_.Kill();
    if (const Handle<SceneObject> effect = object_->Find(kEffectName))
        effect->SetActive(false);
    ShowBody(true);
    hiddenParts_.clear();
    object_->SetActive(true);
}

void OldItem::ShowBody(bool shown)
{
    for (const Handle<SceneObject>& part : hiddenParts_)
        part->SetActive(shown);
    if (const Handle<MeshRenderer> renderer = object_->GetComponent<MeshRenderer>())
        renderer->SetEnabled(shown);
}

} // namespace lorimel
