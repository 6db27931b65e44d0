#pragma once

#include "engine/ui/widgets/ScrollView.h"
#include "ui/scroll/PageIndicator.h"

#include <optional>

namespace lorimel {

/// A scroll view whose content's children are pages. A flick or a long drag turns one; the wheel does nothing.
class PageScrollView final : public ScrollView, public IPageScrollView {
    LORIMEL_DESCRIBE(PageScrollView, ScrollView, pageIndicator, pageDamp, dragEnableOutSide, autoInit)

public:
    /// Counts the pages, builds the indicator, and puts the content on the current page.
    void Init();

    /// An index without a page is ignored.
    void GotoPage(int pageIndex, bool anim = true);
    void NextPage() { GotoPage(currentPage_ + 1); }
    void PrevPage() { GotoPage(currentPage_ - 1); }
    bool HasNextPage() const { return currentPage_ < totalPage_; }
    bool HasPrevPage() const { return currentPage_ > 0; }
    int CurrentPage() const { return currentPage_; }

    /// The dots only show the page.
    void ShowPage(int index) override {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent&) override {}
    void Rebuild() override;

    Signal<> onPageChange;

    /// When the content has come to rest on its page.
    Signal<> onScrollOver;

    Handle<PageIndicator> pageIndicator;

    /// The part of the remaining way that each frame covers.
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;

private:
    void OnFocus(bool focused) override;
    void OnLateUpdate() override;

    int Axis() const { return Horizontal() ? 0 : 1; }
    Vec2 PositionOfPage(int index) const;

    /// -1, 0 or 1.
    int TurnOf(const PointerEvent& release) const;

    static constexpr float kBarPages = 5;

    int totalPage_ = -1;
    int currentPage_ = 0;
    bool snapping_ = false;

    /// The latest event of the drag in progress.
    std::optional<PointerEvent> drag_;
    double dragStartTime_ = 0;
    Vec2 contentStart_{};
};

} // namespace lorimel
