#pragma once

#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

class ScrollView;

/// Makes the sideways scroll view beside it settle on evenly spaced pages.
class UIPageable final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    /// As a smoothing: the usual one, which lands in five frames.
    static constexpr float kUsualSmoothing = -1;

    /// Lands on the first page to show in the next frame.
    void Init(Handle<ScrollView> scrollView, int cellCount, int initIndex);

    /// The index is clamped. The higher the smoothing, the sooner it lands.
    void GotoPage(int index, float smoothing = kUsualSmoothing);

    bool Moving() const { return moving_; }
    int CurrentPage() const { return page_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::function<void()> OnBeginDragDelegate;
    std::function<void()> OnEndDragDelegate;

    /// When it has landed on another page.
    std::function<void(int)> DelegatePageChanged;

    /// The part of a page that a drag must cover to turn it.
    float dragMaxDeltaOfScreen = 0.3f;

private:
    void OnUpdate() override;

    Handle<ScrollView> scrollView_;
    int pageCount_ = 1;
    int page_ = 0;
    bool reportChange_ = false;

    bool dragging_ = false;
    float dragStart_ = 0;

    bool moving_ = false;
    int easeFrames_ = 0;
    float smoothing_ = 0;
};

} // namespace lorimel
