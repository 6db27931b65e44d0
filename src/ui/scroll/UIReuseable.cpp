/*
 * Takes a cell when the holder's position enters the rectangle and gives it back when it leaves,
 * checked in each fixed step once the delay has run out. The pool is static, so a cell given up by
 * one holder serves the next.
 */
#include "ui/scroll/UIReuseable.h"

#include "engine/object/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace lorimel {

void UIReuseable::Init(Handle<SceneObject> childTemplate, Rect availableRect, InitChild initChildCallback)
{
    template_ = std::move(childTemplate);
    available_ = availableRect;
    initChild_ = std::move(initChildCallback);
    cell_ = nullptr;
}

Handle<SceneObject> UIReuseable::GetReusedCell(const Handle<SceneObject>& cellTemplate,
                                               const Handle<SceneObject>& parent)
{
    // A pooled cell stays under its last holder and may have been destroyed with it.
    std::erase(pool_, nullptr);
    // The template counts only when the pool is empty.
    if (pool_.empty())
        pool_.push_back(Instantiate(cellTemplate, parent));
    Handle<SceneObject> cell = pool_.back();
    pool_.pop_back();

    cell->SetParent(parent, Keep::LocalPose);
    cell->SetActive(true);
    RectTransform& rect = RectTransform::Of(*cell);
    rect.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    rect.SetSize(RectTransform::Of(*parent).Size());
    cell->SetLocalPosition(kZero);
    return cell;
}

void UIReuseable::OnFixedStep()
{
    checkDelay_ -= Time::Delta();
    if (checkDelay_ > 0 || !template_)
        return;

    const bool inside = available_.Contains(Vec2{Owner().Position()});
    if (inside && !cell_) {
        cell_ = GetReusedCell(template_, OwnerHandle());
        // Runs at each taking, for pooled cells as well as new ones.
        if (initChild_)
            initChild_(cell_);
    } else if (!inside && cell_) {
        pool_.push_back(std::exchange(cell_, nullptr));
    }
}

} // namespace lorimel
