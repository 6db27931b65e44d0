/*
 * Moves an element with the pointer between begin and end of a drag, and reports when it crosses
 * the target's edge and where it is dropped.
 */
#include "framework/components/MBDrag.h"

#include "engine/ui/RectTransform.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

void MBDrag::OnDrag(const PointerEvent& event)
{
    if (!isDragging_)
        return;

    // At a canvas scale of 2, the pixel (400, 200) becomes (200, 100).
    const Vec2 onCanvas = event.position / UIRoot::Instance().GetScreenCanvasScale();
    const Vec2 inWorld = screenOrigin->TransformPoint({onCanvas, 0});
    Owner().SetPosition({inWorld, Owner().Position().z});

    const bool inside = IsInTarget();
    // The new state is stored before the call, so each crossing is told once.
    if (std::exchange(isInTarget_, inside) != inside && onEnterExitTarget)
        onEnterExitTarget(inside);
}

void MBDrag::OnEndDrag(const PointerEvent&)
{
    isDragging_ = false;
    if (target && onDragEnd)
        onDragEnd(IsInTarget());
    // Comes after the callback, since IsInTarget measures the position of the drop.
    Owner().SetLocalPosition(kZero);
}

bool MBDrag::IsInTarget() const
{
    return target->GetRect().Contains(target->Owner().InverseTransformPoint(Owner().Position()));
}

} // namespace lorimel
