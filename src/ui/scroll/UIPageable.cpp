/*
 * Eases the horizontal position of a scroll view to the page in page_. Init, the end of a drag and
 * outside callers go through GotoPage, which only sets the goal; OnUpdate does the moving and
 * reports a change once it has landed.
 */
#include "ui/scroll/UIPageable.h"

#include "engine/ui/widgets/ScrollView.h"

namespace lorimel {

namespace {

constexpr float kFixedSmoothing = 4;
constexpr float kInstantSmoothing = 100;
constexpr float kFramesPerEaseUnit = 20;

} // namespace

void UIPageable::Init(Handle<ScrollView> scrollView, int cellCount, int initIndex)
{
    scrollView_ = std::move(scrollView);
    // At least one page keeps the range of the clamp in GotoPage valid.
    pageCount_ = std::max(cellCount, 1);
    GotoPage(initIndex, kInstantSmoothing);
}

void UIPageable::GotoPage(int index, float smoothing)
{
    index = std::clamp(index, 0, pageCount_ - 1);

    // A change that was interrupted before it landed is still to be reported.
    reportChange_ |= std::exchange(page_, index) != index;
    smoothing_ = smoothing == kUsualSmoothing ? kFixedSmoothing : smoothing;
    easeFrames_ = 0;
    dragging_ = false;
    moving_ = true;
}

void UIPageable::OnBeginDrag(const PointerEvent&)
{
    if (!scrollView_)
        return;
    dragging_ = moving_ = true;
    dragStart_ = scrollView_->NormalizedPosition().x;
    if (OnBeginDragDelegate)
        OnBeginDragDelegate();
}

void UIPageable::OnEndDrag(const PointerEvent&)
{
    if (!scrollView_)
        return;
    if (OnEndDragDelegate)
        OnEndDragDelegate();
    const float dragged = scrollView_->NormalizedPosition().x - dragStart_;
    // With 5 pages and the default limit, a drag of 0.07 counts as 0.35 and turns, while 0.05
    // counts as 0.25 and goes back.
    const bool turns = std::abs(dragged) * static_cast<float>(pageCount_) >= dragMaxDeltaOfScreen;
    GotoPage(turns ? page_ + (dragged < 0 ? -1 : 1) : page_);
}

void UIPageable::OnUpdate()
{
    if (dragging_ || !moving_ || !scrollView_)
        return;

    // At a smoothing of 4 this runs 0.2, 0.4, 0.6, 0.8, 1. Each step covers that part of the way
    // still left.
    const float progress = static_cast<float>(++easeFrames_) * smoothing_ / kFramesPerEaseUnit;
    const float target = static_cast<float>(page_) / static_cast<float>(std::max(pageCount_ - 1, 1));
    scrollView_->StopMovement();
    scrollView_->SetHorizontalNormalizedPosition(Lerp(scrollView_->NormalizedPosition().x, target, progress));
    if (progress < 1)
        return;

    // Both flags are cleared before the call, so the delegate may start another move with
    // GotoPage.
    moving_ = false;
    if (std::exchange(reportChange_, false) && DelegatePageChanged)
        DelegatePageChanged(page_);
}

} // namespace lorimel
