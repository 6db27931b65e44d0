#pragma once

#include "framework/singleton/CommonSingleton.h"
#include "ui/popup/PopName.h"
#include "ui/window/IntentData.h"

namespace lorimel {

/// The way to open pop-up windows.
// TODO(PopWindowBuilder): dialogs and video offers.
class PopWindowBuilder final : public CommonSingleton<PopWindowBuilder> {
public:
    void Pop(PopName pop, const IntentData& intentData = {});

    /// Looks, a second later, for a video that was started and never paid.
    void CheckVideoFailed() {}
};

} // namespace lorimel
