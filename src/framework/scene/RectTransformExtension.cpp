/*
 * Copies pivot, anchors, size and anchored position, then the depth alone, keeping the x and y
 * that `to` has by then.
 */
#include "framework/scene/RectTransformExtension.h"

#include "engine/ui/RectTransform.h"

namespace lorimel {

void RectTransformExtension::CopyPositionFrom(RectTransform& to, const RectTransform& from)
{
    to.SetPivot(from.Pivot());
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.Owner().SetLocalPosition({Vec2{to.Owner().LocalPosition()}, from.Owner().LocalPosition().z});
}

} // namespace lorimel
