#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// A timed activity's button on the home screen, which stands there while the activity runs. The home screen has each
/// one look again whenever it is entered and whenever the activity list has been applied.
class ActivityEntryButton : public UIView {
public:
    virtual void checkBtnShow() = 0;
};

} // namespace lorimel
