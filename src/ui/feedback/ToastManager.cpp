/*
 * Shows toasts and pointing bubbles, keeping one object of each kind that is created on first use
 * and then given new texts. A bubble's target is first turned into a point on the root canvas, and
 * both overloads end in the one that takes a position.
 */
#include "ui/feedback/ToastManager.h"

#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/text/Localize.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

void ToastManager::ShowMessage(std::string_view str, float offsetY)
{
    if (!message_) {
        // If the template can't be had, nothing is shown and message_ stays empty, so the next
        // call tries again.
        const Handle<SceneObject> toast = Create("TipMessage");
        if (!toast)
            return;
        message_ = toast->Require<TipMessage>("TipTxt");
    }

    // Only the toast moves: a bubble must stay with what it points at.
    RectTransform::Of(*message_->Owner().Parent()).SetAnchoredPosition({0, offsetY});
    message_->setTip(Localize(str));
}

void ToastManager::ShowCustomMessage(std::string_view str, Vec3 offset, const Handle<SceneObject>& target, TipArrow dir)
{
    ShowCustomMessage(str, offset, GetUIPosition1(target), dir);
}

void ToastManager::ShowCustomMessage(std::string_view str, Vec3 offset, Vec3 position, TipArrow dir)
{
    if (!customMessage_) {
        const Handle<SceneObject> tip = Create("CustomMessage");
        if (!tip)
            return;
        customMessage_ = tip->GetComponent<CustomMessage>();
    }

    customMessage_->setTip(Localize(str));
    customMessage_->Owner().SetLocalPosition(position + offset);
    customMessage_->SetArrow(dir);
    // Last, because it reads the position and the pivot that the two calls before it set.
    customMessage_->KeepOnScreen();
}

Vec3 ToastManager::GetUIPosition1(const Handle<SceneObject>& target) const
{
    const Handle<RectTransform> rect = target->GetComponent<RectTransform>();
    // The middle of the rectangle is used where there is one, as an object's own position is its
    // pivot, which may lie at an edge. Depth is dropped.
    return {Vec2{UIRoot::Instance().mRoot->InverseTransformPoint(rect ? rect->WorldCenter() : target->Position())}, 0};
}

Vec3 ToastManager::GetLocalPosition(const Handle<SceneObject>& target) const
{
    return {Vec2{Owner().InverseTransformPoint(RectTransform::Of(*target).WorldCenter())}, 0};
}

Handle<SceneObject> ToastManager::Create(const std::string& templateName) const
{
    const auto source = AssetLoaderUtils::Instance().GetTemplate("UI/Match3Submodule/Export/UI/Toast", templateName);
    return source ? Instantiate(source, OwnerHandle()) : nullptr;
}

} // namespace lorimel
