#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace lorimel {

/// What rows and columns share. Children keep their own size, unless they have none or the group controls it.
class LinearLayout : public LayoutGroup {
    LORIMEL_DESCRIBE(LinearLayout, LayoutGroup, spacing_, controlWidth_, controlHeight_, expandWidth_, expandHeight_)

public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }

    /// The group gives each child the size that it asks for, or less when room is short.
    void SetControlWidth(bool control) { Change(controlWidth_, control); }
    void SetControlHeight(bool control) { Change(controlHeight_, control); }

    /// Room left over is shared among the children: controlled ones grow, the others spread out.
    void SetExpandWidth(bool expand) { Change(expandWidth_, expand); }
    void SetExpandHeight(bool expand) { Change(expandHeight_, expand); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

private:
    struct Wish : LayoutSize {
        RectTransform* child;
        bool controlled;
    };

    std::vector<Wish> Wishes(int axis) const;
    LayoutSize Total(const std::vector<Wish>& wishes, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

} // namespace lorimel
