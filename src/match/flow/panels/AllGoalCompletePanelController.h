#pragma once

#include "match/flow/panels/BannerWindow.h"

namespace lorimel {

/// "Level Complete!" as a window that slides across the screen. A won level shows the same template on the bars' canvas
/// instead, where it also pays its coins.
class AllGoalCompletePanelController final : public BannerWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void HideAnimation() override;
};

} // namespace lorimel
