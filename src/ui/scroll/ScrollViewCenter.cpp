/*
 * Brings a chosen child of a scroll view's content to the middle. SetChild turns the layout into a
 * list of content positions, one for each child, and has to run again when the children change.
 * OnEndDrag and moveTo choose an entry through index_ and set centring_; OnUpdate then eases the
 * content there, and a new drag interrupts it. Until SetChild has filled the list, nothing is
 * centred.
 */
#include "ui/scroll/ScrollViewCenter.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/ScrollView.h"

namespace lorimel {

void ScrollViewCenter::OnCreate()
{
    scrollView_ = GetComponent<ScrollView>();
    if (!scrollView_) {
        Log::Error("ScrollViewCenter: {} has no scroll view", Owner().Path());
        return;
    }
    // Inertia or an elastic edge would keep moving the content after the release, against
    // OnUpdate.
    scrollView_->SetMovement(ScrollMovement::Clamped);
    scrollView_->SetInertia(false);
}

void ScrollViewCenter::SetChild()
{
    const SceneObject& content = scrollView_->Content().Owner();
    const Handle<GridLayout> grid = content.GetComponent<GridLayout>();
    const Handle<LinearLayout> line = content.GetComponent<LinearLayout>();
    // A grid passes for either direction; a row or a column has to run the way the view scrolls.
    if (!grid && !(Dir == ScrollDir::Horizontal ? line.Is<RowLayout>() : line.Is<ColumnLayout>())) {
        if (!line)
            Log::Error("ScrollViewCenter: {} has no layout group", content.Path());
        if (Dir == ScrollDir::Horizontal)
            Log::Error("ScrollViewCenter: {} scrolls sideways over a column layout", content.Path());
        else
            Log::Error("ScrollViewCenter: {} scrolls up and down over a row layout", content.Path());
        return;
    }

    // Content moves left, or up, to bring later children in.
    const float direction = Dir == ScrollDir::Horizontal ? -1 : 1;
    // In a view 600 wide, children of 200 with a spacing of 20 have their middles at -200, 20 and
    // 240, seen from the view's middle. The content positions that centre them are therefore 200,
    // -20 and -240.
    float edge = -scrollView_->GetRectTransform().Size()[Axis()] / 2;
    childPositions_.clear();
    for (SceneObject* child : content.ChildView()) {
        const float size = (grid ? grid->CellSize() : RectTransform::Of(*child).Size())[Axis()];
        childPositions_.push_back(direction * (edge + size / 2));
        edge += size + (grid ? grid->Spacing()[Axis()] : line->Spacing());
    }
}

void ScrollViewCenter::moveTo(int index)
{
    if (index == index_ || index < 0 || index >= std::ssize(childPositions_))
        return;
    index_ = index;
    centring_ = true;
}

Handle<SceneObject> ScrollViewCenter::CurCenterChildItem() const
{
    const SceneObject& content = scrollView_->Content().Owner();
    // This is the chosen child, which may still be on its way to the middle.
    return index_ >= 0 && index_ < content.ChildCount() ? content.Child(index_) : nullptr;
}

ScrollViewCenter::Closest ScrollViewCenter::FindClosestChildPos(float currentPos) const
{
    // At equal distances the earlier child wins. Without positions a default Closest comes back.
    const auto found =
        std::ranges::min_element(childPositions_, {}, [&](float at) { return std::abs(at - currentPos); });
    return found == childPositions_.end() ? Closest{}
                                          : Closest{*found, static_cast<int>(found - childPositions_.begin())};
}

void ScrollViewCenter::OnBeginDrag(const PointerEvent& event)
{
    centring_ = false;
    scrollStartX_ = event.position.x;
}

void ScrollViewCenter::OnEndDrag(const PointerEvent& event)
{
    // The first children only fill the space before the first that may be chosen.
    constexpr int kLowestByDragging = 2;

    // Set here as well as in moveTo, which refuses an index past the end: the content must still
    // return to its place then.
    centring_ = true;
    // An index of 0 counts as 1, so a drag to the left goes on to 2. From 2, a drag to the right
    // stays at 2. With two children the index ends at 1, because the list's length has the last
    // word.
    index_ = std::min(std::max(index_, kLowestByDragging - 1), static_cast<int>(childPositions_.size()) - 1);
    if (event.position.x <= scrollStartX_)
        moveTo(index_ + 1);
    else if (index_ > kLowestByDragging)
        moveTo(index_ - 1);
    // Told at every release, even when the index is unchanged, and before the content has arrived.
    if (DragAction)
        DragAction(index_);
}

void ScrollViewCenter::OnUpdate()
{
    constexpr float kCloseEnough = 0.1f;
    if (!centring_ || index_ < 0 || index_ >= std::ssize(childPositions_))
        return;

    Vec2 position = scrollView_->Content().AnchoredPosition();
    // At a speed of 10 and a frame of 0.02 seconds, a fifth of the remaining way is covered, so
    // the steps shrink as the child nears the middle.
    position[Axis()] = Lerp(position[Axis()], childPositions_[index_], MoveToCenterSpeed * Time::Delta());
    scrollView_->Content().SetAnchoredPosition(position);
    centring_ = std::abs(position[Axis()] - childPositions_[index_]) >= kCloseEnough;
}

} // namespace lorimel
