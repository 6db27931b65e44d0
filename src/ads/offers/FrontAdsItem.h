#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

class BoundChildren;

/// An item for a level's start screen that trades one video for extra moves.
class FrontAdsItem final : public UIView {
    LORIMEL_DESCRIBE(FrontAdsItem, UIView)

public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    void ClickItem();
    bool IsSelected() const { return isSelected_; }

private:
    void OnCreate() override;
    void SetSelected(bool selected);

    bool isSelected_ = false;
};

} // namespace lorimel
