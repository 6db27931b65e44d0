/*
 * Places UI objects: attaches and hides them, converts positions to canvas space, scrolls a view
 * to a target and sets sizes. World positions are first projected to the screen and then take the
 * same way as screen positions, both through the UI camera, which must exist by then.
 */
#include "framework/util/ColorUtils.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/render/CameraManager.h"
#include "framework/scene/SceneObjectVisitor.h"
#include "framework/scene/TransformExtension.h"
#include "framework/util/Global.h"

namespace lorimel {

// Without a parent the object stays where it is.
void ColorUtils::AddChild(const Handle<SceneObject>& parent, const Handle<SceneObject>& obj)
{
    if (parent)
        TransformExtension::ChangeParent(obj, parent, true);
}

void ColorUtils::SetVisible(const Handle<SceneObject>& obj, bool visible)
{
    if (obj)
        obj->SetActive(visible);
}

void ColorUtils::DestroyAllChildren(const Handle<SceneObject>& root)
{
    SceneObjectVisitor::RemoveAllChildren(root);
}

Vec2 ColorUtils::ScreenToCanvasPos(const RectTransform& parent, Vec2 screenPos)
{
    return parent.ScreenToLocal(screenPos, *CameraManager::UICamera());
}

Vec2 ColorUtils::WorldToCanvasPos(const RectTransform& parent, Vec3 world)
{
    return ScreenToCanvasPos(parent, CameraManager::UICamera()->WorldToScreenPoint(world));
}

void ColorUtils::HorizontallyAlign(ScrollView& scrollRect, const RectTransform& target, float alignment)
{
    scrollRect.SetHorizontalNormalizedPosition(CalculateHorizontalNormalizedPosition(scrollRect, target, alignment));
}

// Gives the scroll position from 0 to 1 that brings a point of the target to the middle of the
// view. Alignment 0 picks the target's left edge, 0.5 its centre and 1 its right edge. With
// content 1000 wide, a view of 400 and a target at 450 that is 100 wide, alignment 0.5 gives (500
// - 200) / 600 = 0.5.
float ColorUtils::CalculateHorizontalNormalizedPosition(const ScrollView& scrollRect, const RectTransform& target,
                                                        float alignment)
{
    const RectTransform& content = scrollRect.Content();
    const Rect bounds = target.BoundsIn(content.Owner());
    const float x = bounds.x + alignment * bounds.width;
    const float viewWidth = RectTransform::Of(scrollRect.Owner()).Width();
    const float travel = content.Width() - viewWidth;
    // Content no wider than the view cannot scroll, and the test also avoids dividing by zero.
    // Clamping keeps targets near either end from asking for a position past it.
    return travel > 0 ? Clamp01((x - viewWidth / 2) / travel) : 0;
}

Rect ColorUtils::GetTransformSize(SceneObject& node)
{
    return RectTransform::Of(node).GetRect();
}

// The size is set as a pair, so the current height is read back and passed along.
void ColorUtils::SetTransformWidth(SceneObject& node, float width)
{
    RectTransform::Of(node).SetSizeDelta({width, GetTransformSize(node).height});
}

void ColorUtils::SetTransformHeight(SceneObject& node, float height)
{
    RectTransform::Of(node).SetSizeDelta({GetTransformSize(node).width, height});
}

void ColorUtils::FitIphoneXTransform(const Handle<SceneObject>& transform)
{
    Global::FitIphoneXTransform(transform);
}

// True for the squarer shapes: width to height of 4 to 3 passes, 2 to 1 does not.
bool ColorUtils::IsWideScreenDevice()
{
    constexpr float kWidestAspect = 1.5f;
    return Screen::Size().x / Screen::Size().y <= kWidestAspect;
}

} // namespace lorimel
