/*
 * Brings the content to rest on one child at a time. A drag runs through the base class while
 * drag_ holds an event; its end goes through TurnOf to GotoPage, which empties drag_ and leaves
 * the glide to OnLateUpdate. snapping_ says that a glide is due, and its target is measured again
 * each frame from the page's bounds. Init has to count the pages before one can be turned.
 */
#include "ui/scroll/PageScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Slider.h"
#include "ui/widgets/ScreenFitUtils.h"

namespace lorimel {

void PageScrollView::Init()
{
    Content().SetPivot(Horizontal() ? Vec2{0, 0.5f} : Vec2{0.5f, 1});
    // The index of the last page, so -1 stands for no pages at all.
    totalPage_ = Content().Owner().ChildCount() - 1;
    if (totalPage_ < 0)
        return;
    currentPage_ = std::min(currentPage_, totalPage_);
    Content().SetAnchoredPosition(PositionOfPage(currentPage_));
    if (pageIndicator) {
        pageIndicator->pageScrollView = this;
        pageIndicator->Build(totalPage_ + 1);
    }
}

void PageScrollView::Rebuild()
{
    if (autoInit)
        Init();
}

void PageScrollView::GotoPage(int pageIndex, bool anim)
{
    // Comes before the tests, so that a refused turn still ends the drag. snapping_ is then still
    // set from OnBeginDrag, and the content glides back to its page.
    drag_.reset();
    if (pageIndex == currentPage_ || pageIndex < 0 || pageIndex > totalPage_)
        return;
    currentPage_ = pageIndex;
    snapping_ = anim;
    if (!anim)
        Content().SetAnchoredPosition(PositionOfPage(pageIndex));
    onPageChange.Raise();
    if (pageIndicator)
        pageIndicator->ShowPage(currentPage_);
}

void PageScrollView::OnBeginDrag(const PointerEvent& event)
{
    // drag_ stays empty here, so the rest of this drag moves nothing and turns no page.
    if (const Handle<Graphic> graphic = GetComponent<Graphic>(); graphic && !graphic->RaycastTarget())
        return;
    snapping_ = true;
    drag_ = event;
    dragStartTime_ = Time::UnscaledNow();
    contentStart_ = Content().AnchoredPosition();
    ScrollView::OnBeginDrag(event);
}

void PageScrollView::OnDrag(const PointerEvent& event)
{
    const bool inside = event.hovered && event.hovered->IsWithin(Owner());
    if (!drag_ || !(inside || dragEnableOutSide))
        return;
    drag_ = event;
    ScrollView::OnDrag(event);
}

void PageScrollView::OnEndDrag(const PointerEvent& event)
{
    ScrollView::OnEndDrag(event);
    if (!drag_)
        return;
    // Movement left over from the drag would pull against the glide.
    StopMovement();
    GotoPage(currentPage_ + TurnOf(event));
    // A fifth of the bar a page, whatever the number of pages; the view's own step then sets it by the position.
    if (Scrollbar() && Horizontal())
        Scrollbar()->SetValueWithoutNotify(static_cast<float>(currentPage_) / kBarPages);
}

void PageScrollView::OnFocus(bool focused)
{
    // The release may not arrive once the focus is gone, so the last event stands in for it. It is
    // passed as a copy because GotoPage empties drag_ on the way.
    if (!focused && drag_)
        OnEndDrag(PointerEvent{*drag_});
}

void PageScrollView::OnLateUpdate()
{
    if (drag_) {
        ScrollView::OnLateUpdate();
        return;
    }
    if (!snapping_ || totalPage_ < 0)
        return;

    const Vec2 position = Content().AnchoredPosition();
    const Vec2 end = PositionOfPage(currentPage_);
    // With a pageDamp of 0.2, a distance of 100 becomes 80, then 64, frame by frame, however long
    // a frame takes. Within one unit the content is put exactly on its page.
    snapping_ = std::abs(position[Axis()] - end[Axis()]) > 1;
    Content().SetAnchoredPosition(snapping_ ? Lerp(position, end, pageDamp) : end);
    if (!snapping_)
        onScrollOver.Raise();
}

Vec2 PageScrollView::PositionOfPage(int index) const
{
    // The page's middle goes to the middle of the viewport, however either is anchored.
    const Rect page = RectTransform::Of(*Content().Owner().Child(index)).BoundsIn(Viewport().Owner());
    Vec2 position = Content().AnchoredPosition();
    position[Axis()] += (Viewport().GetRect().Center() - page.Center())[Axis()];
    return position;
}

int PageScrollView::TurnOf(const PointerEvent& release) const
{
    constexpr float kFlickPixels = 50;
    constexpr double kFlickSeconds = 0.2;

    const float swept = (release.position - release.pressPosition)[Axis()];
    const bool flick = std::abs(swept) > kFlickPixels && Time::UnscaledNow() - dragStartTime_ < kFlickSeconds;
    const float moved = flick ? swept : (Content().AnchoredPosition() - contentStart_)[Axis()];
    // On a canvas 1080 wide, a slow drag has to move the content by more than 540. A sweep of 80
    // pixels in 0.15 seconds turns the page however far the content went.
    const float needed = flick ? 0 : (Horizontal() ? ScreenFitUtils::CanvasW : ScreenFitUtils::CanvasH) / 2;
    if (std::abs(moved) <= needed)
        return 0;

    // The next page lies to the right, or below.
    return (moved < 0) == Horizontal() ? 1 : -1;
}

} // namespace lorimel
