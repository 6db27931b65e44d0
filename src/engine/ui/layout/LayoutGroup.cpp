/*
 * Holds what the groups share: the list of running groups, the choice of children that take part,
 * and alignment. Groups join the list when enabled and leave it when disabled, and Layout asks
 * those on it to check their children before each rebuild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/Immortal.h"
#include "engine/ui/layout/LayoutElement.h"

namespace lorimel {

namespace {

struct RunningGroups : std::vector<LayoutGroup*> {};

} // namespace

const std::vector<LayoutGroup*>& LayoutGroup::Running()
{
    return Immortal<RunningGroups>();
}

bool LayoutGroup::TakesPart(const SceneObject& child)
{
    const LayoutElement* element = FindEnabled<LayoutElement>(child);
    return child.ActiveSelf() && !(element && element->ignoreLayout);
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (const SceneObject* child : Owner().ChildView()) {
        if (const auto rect = TakesPart(*child) ? child->GetComponent<RectTransform>() : nullptr)
            members.push_back(rect.Get());
    }
    return members;
}

void LayoutGroup::CheckChildren()
{
    const auto children = Owner().ChildView();
    // Ids are compared in order, so a swap of two children counts as a change. Keeping ids also
    // means that no child from an earlier check is touched.
    if (std::ranges::equal(children, knownChildren_, {}, &SceneObject::InstanceId))
        return;
    knownChildren_.resize(children.size());
    std::ranges::transform(children, knownChildren_.begin(), &SceneObject::InstanceId);
    Layout::MarkDirty(Owner());
}

void LayoutGroup::OnEnable()
{
    Immortal<RunningGroups>().push_back(this);
    Layout::MarkDirty(Owner());
}

void LayoutGroup::OnDisable()
{
    std::erase(Immortal<RunningGroups>(), this);
    Layout::MarkDirty(Owner());
}

void LayoutGroup::OnFieldsChanged()
{
    UiComponent::OnFieldsChanged();
    Layout::MarkDirty(Owner());
}

float LayoutGroup::StartOf(float size, int axis) const
{
    const float spare = InnerSize(axis) - size;
    const Vec2 point = PointOf(align_);
    // Alignment counts y upwards but the offset runs down from the top, hence the flip. With 200
    // of room, a size of 120 and a point of 0.5, the start is 40 past the padding. Oversized
    // content gives a negative spare and sticks out past the padding.
    return axis == 0 ? padding_.left + spare * point.x : padding_.top + spare * (1 - point.y);
}

} // namespace lorimel
