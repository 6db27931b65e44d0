/*
 * Places children one after another along the main axis and each by itself across it. Measure and
 * both ways of arranging start from the same wishes, which Total adds up along the main axis and
 * takes the largest of across it.
 */
#include "engine/ui/layout/LinearLayout.h"

namespace lorimel {

LayoutSize LinearLayout::Measure(int axis) const
{
    const LayoutSize total = Total(Wishes(axis), axis);
    const float padding = Padding().Total()[axis];
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void LinearLayout::Arrange(int axis)
{
    axis == mainAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

std::vector<LinearLayout::Wish> LinearLayout::Wishes(int axis) const
{
    std::vector<Wish> wishes;
    for (RectTransform* child : Members()) {
        const bool controlled = (axis == 0 ? controlWidth_ : controlHeight_) || child->IsSizeless();
        // A child that is not controlled wants exactly its own size, as minimum and preferred
        // alike, so a lack of room never shrinks it.
        const float own = controlled ? 0 : Layout::OwnSize(*child, axis);
        LayoutSize size = controlled ? Layout::Measure(*child, axis) : LayoutSize{own, own};
        if (axis == 0 ? expandWidth_ : expandHeight_)
            size.flexible = std::max(size.flexible, 1.0f);
        wishes.push_back({size, child, controlled});
    }
    return wishes;
}

LayoutSize LinearLayout::Total(const std::vector<Wish>& wishes, int axis) const
{
    const bool along = axis == mainAxis_;
    const auto join = [along](float total, float one) { return along ? total + one : std::max(total, one); };
    const float gaps = along && !wishes.empty() ? spacing_ * (wishes.size() - 1) : 0;
    LayoutSize total{gaps, gaps};
    for (const Wish& wish : wishes)
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred), join(total.flexible, wish.flexible)};
    return total;
}

void LinearLayout::ArrangeAlong(int axis)
{
    const std::vector<Wish> wishes = Wishes(axis);
    const LayoutSize total = Total(wishes, axis);
    const float room = InnerSize(axis);
    // Short room puts all children at the same point between minimum and preferred: two with 50
    // and 100, no gaps and 150 of room get 75 each. Spare room is split by flexible shares
    // instead: with 260 and a share of 1 each, they get 130.
    const float comfort = room >= total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    const float bonus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    float start = StartOf(Lerp(total.min, total.preferred, comfort) + bonus * total.flexible, axis);
    for (const Wish& wish : wishes) {
        const float cell = Lerp(wish.min, wish.preferred, comfort) + bonus * wish.flexible;
        const float size = wish.controlled ? cell : wish.preferred;
        // A child that is not controlled keeps its size in the middle of its cell: 100 in a cell
        // of 130 starts 15 in.
        wish.child->PlaceOnAxis(axis, start + (cell - size) / 2, size);
        start += cell + spacing_;
    }
}

void LinearLayout::ArrangeAcross(int axis)
{
    const float room = InnerSize(axis);
    for (const Wish& wish : Wishes(axis)) {
        const float limit = wish.controlled && wish.flexible > 0 ? room : std::min(room, wish.preferred);
        // The minimum wins even over the room, so a child that is not controlled keeps its own
        // size and may stick out.
        const float size = std::max(limit, wish.min);
        wish.child->PlaceOnAxis(axis, StartOf(size, axis), size);
    }
}

} // namespace lorimel
