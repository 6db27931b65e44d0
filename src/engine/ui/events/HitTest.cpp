/*
 * Finds the graphics under a screen point by walking the canvases of each camera depth first, back
 * to front, and turning the list round at the end. Groups and hit filters can close a whole
 * branch, masks what lies beneath them.
 */
#include "engine/ui/events/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Graphic.h"

namespace lorimel {

namespace {

bool LetsTapsThrough(const SceneObject& object)
{
    const CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    return group && !group->BlocksRaycasts();
}

bool AncestorLetsTapsThrough(const SceneObject& object)
{
    // A nested canvas may be visited on its own, without passing the groups above it, so they are
    // looked up here. The canvas's own group is left to Visit.
    const Handle<SceneObject> parent = object.Parent();
    return parent && (LetsTapsThrough(*parent) || AncestorLetsTapsThrough(*parent));
}

std::vector<const Canvas*> CanvasesBackToFront(const Camera& camera)
{
    std::vector<const Canvas*> canvases;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsSeenBy(camera) && !AncestorLetsTapsThrough(canvas->Owner()))
            canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, {}, [&](const Canvas* canvas) { return canvas->PlaceFor(camera); });
    return canvases;
}

/// Gathers the hits of one camera, back to front.
struct Probe {
    Vec2 point;
    Camera& camera;
    std::vector<UiHit>& hits;

    void Visit(SceneObject& object) const
    {
        bool refused = LetsTapsThrough(object);
        ForEachEnabled<IHitFilter>(
            object, [&](const IHitFilter& filter) { refused = refused || !filter.TakesHit(point, camera); });
        // Refusing ends the branch: neither this object's graphic nor its children are tried.
        if (refused)
            return;

        if (const Graphic* graphic = FindEnabled<Graphic>(object); graphic && Hits(*graphic))
            hits.push_back({&object, &camera});
        // Tested after the object's own graphic, because a mask limits the children and not the
        // graphic beside it.
        if (IsMaskedOut(object))
            return;
        for (SceneObject* child : object.ChildView()) {
            if (Canvas::ContinuesInto(*child))
                Visit(*child);
        }
    }

    bool Hits(const Graphic& graphic) const
    {
        const RectTransform& rect = graphic.GetRectTransform();
        // The order matters: IsSolidAt is asked just for points inside the rectangle, and a
        // flattened one has dropped out before the point is mapped.
        return graphic.RaycastTarget() && rect.ContainsScreenPoint(point, camera) &&
               graphic.IsSolidAt(rect.ScreenToLocal(point, camera));
    }

    bool IsMaskedOut(const SceneObject& object) const
    {
        const RectMask* clip = FindEnabled<RectMask>(object);
        const Mask* mask = FindEnabled<Mask>(object);
        return (clip && !clip->Area().Contains(clip->GetRectTransform().ScreenToLocal(point, camera))) ||
               (mask && !mask->GetRectTransform().ContainsScreenPoint(point, camera));
    }
};

} // namespace

std::vector<UiHit> HitTest(Vec2 screenPoint)
{
    std::vector<UiHit> hits;
    for (const Handle<Camera>& camera : Camera::All()) {
        // A camera that draws into a texture is not on the screen, and outside 0 to 1 the point
        // misses the camera's view.
        if (camera->TargetTexture() || !Rect{0, 0, 1, 1}.Contains(camera->ScreenToViewportPoint({screenPoint, 0})))
            continue;
        for (const Canvas* canvas : CanvasesBackToFront(*camera))
            Probe{screenPoint, *camera, hits}.Visit(canvas->Owner());
    }
    // Parents were added before their children and back canvases before front ones, so the
    // reversed list starts with the frontmost graphic.
    std::ranges::reverse(hits);
    return hits;
}

} // namespace lorimel
