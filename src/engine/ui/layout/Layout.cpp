/*
 * Queues the roots of changed layout trees and rebuilds them, widths first and then heights.
 * MarkDirty climbs from a changed object to the outermost group that its change can affect, and
 * RebuildDirty works through the queue in rounds. RebuildNow sizes and places a tree from the top
 * down, then tells its listeners. The queue and the root being rebuilt are shared by all calls.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/ScopeExit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace lorimel {

namespace {

/// A rebuild may resize trees further in, which take another round. Sizes that chase each other wait a frame.
constexpr int kMostRounds = 8;

// Marks that reach the root in `rebuilding` are dropped, so a tree does not queue itself again by
// placing its own children.
struct DirtyRoots : std::vector<Handle<SceneObject>> {
    const SceneObject* rebuilding = nullptr;
};

bool IsArrangedByParent(const SceneObject& object)
{
    const Handle<SceneObject> parent = object.Parent();
    return parent && FindEnabled<LayoutGroup>(*parent) && LayoutGroup::TakesPart(object);
}

void Arrange(RectTransform& rect, int axis)
{
    const SceneObject& object = rect.Owner();
    // The fitter goes before the group, because the group places its children in the size set
    // here. Inside another group the fitter leaves the size alone, since that group has already
    // set it.
    if (const auto* fitter = FindEnabled<ContentSizeFitter>(object); fitter && fitter->Fits(axis)) {
        Vec2 size = rect.Size();
        size[axis] = Layout::OwnSize(rect, axis);
        if (!IsArrangedByParent(object))
            rect.SetSize(size);
    }
    if (LayoutGroup* group = FindEnabled<LayoutGroup>(object)) {
        group->Arrange(axis);
        for (RectTransform* child : group->Members())
            Arrange(*child, axis);
    }
}

void NotifyListeners(const SceneObject& object)
{
    // Parents hear before their children. Each handle is tested just before use, as an earlier
    // listener may have removed a component.
    for (const Handle<ILayoutListener>& listener : object.GetComponents<ILayoutListener>()) {
        if (listener && listener.As<Component>()->IsRunning())
            Guard([&] { listener->Rebuild(); });
    }
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(object)) {
        for (const RectTransform* child : group->Members())
            NotifyListeners(child->Owner());
    }
}

} // namespace

void Layout::MarkDirty(SceneObject& object)
{
    if (object.IsTemplate())
        return;
    SceneObject* root = &object;
    // Unlike TakesPart, the climb does not ask whether the object is active: when a child is
    // hidden, its group still has to close the gap.
    while (root->Parent() && FindEnabled<LayoutGroup>(*root->Parent())) {
        const auto* element = FindEnabled<LayoutElement>(*root);
        if (element && element->ignoreLayout)
            break;
        root = root->Parent().Get();
    }
    auto& dirty = Immortal<DirtyRoots>();
    if (root == dirty.rebuilding || !root->ActiveInHierarchy() || std::ranges::find(dirty, Handle{root}) != dirty.end())
        return;
    if (FindEnabled<LayoutGroup>(*root) || FindEnabled<ContentSizeFitter>(*root) || FindEnabled<ILayoutListener>(*root))
        dirty.emplace_back(root);
}

void Layout::Update()
{
    for (Canvas* canvas : Canvas::All())
        canvas->FitToCamera();
    RebuildDirty();
}

void Layout::RebuildDirty()
{
    // This comes first, so that groups whose children changed join the queue for this very pass.
    for (LayoutGroup* group : LayoutGroup::Running())
        group->CheckChildren();

    std::vector<Handle<SceneObject>>& dirty = Immortal<DirtyRoots>();
    for (int round = 0; round < kMostRounds && !dirty.empty(); ++round) {
        // The queue is emptied before the walk, so marks made meanwhile go to the next round and
        // do not disturb the loop. What is left after the last round stays queued.
        for (const Handle<SceneObject>& root : std::exchange(dirty, {})) {
            if (root && root->ActiveInHierarchy())
                RebuildNow(RectTransform::Of(*root));
        }
    }
}

void Layout::RebuildNow(RectTransform& root)
{
    const SceneObject*& rebuilding = Immortal<DirtyRoots>().rebuilding;
    {
        // The former root is put back when the block ends, before the listeners run, so a change
        // made by a listener can queue this tree again.
        const ScopeExit restore{[&, outer = std::exchange(rebuilding, &root.Owner())] { rebuilding = outer; }};
        Arrange(root, 0);
        Arrange(root, 1);
    }
    NotifyListeners(root.Owner());
}

LayoutSize Layout::Measure(const RectTransform& rect, int axis)
{
    const SceneObject& object = rect.Owner();
    LayoutSize size;
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(object))
        size = group->Measure(axis);
    else if (const Graphic* graphic = FindEnabled<Graphic>(object))
        size.preferred = graphic->PreferredSize(axis);
    if (const LayoutElement* element = FindEnabled<LayoutElement>(object))
        size = element->Override(size, axis);
    // The minimum wins over a smaller preferred size: 80 and 50 give 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

float Layout::OwnSize(const RectTransform& rect, int axis)
{
    const auto* fitter = FindEnabled<ContentSizeFitter>(rect.Owner());
    return fitter && fitter->Fits(axis) ? Measure(rect, axis).preferred : rect.Size()[axis];
}

} // namespace lorimel
