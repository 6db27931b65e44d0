#pragma once

#include "match/flow/panels/BannerWindow.h"

namespace lorimel {

/// Slides in as a level starts while the medal pass runs, and tells what this try can earn. A tap hurries it away.
class GameOnePassTopPanelController final : public BannerWindow {
private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnUpdate() override;
    void HideAnimation() override;

    /// It comes in and is read for this long before a tap can hurry it, and goes at once when its stay is over.
    static constexpr float kShowSeconds = 0.8f;
    static constexpr float kStaySeconds = 0.7f;
    /// However slowly its frames come, it is gone this long after it opens.
    static constexpr float kTimeOutSeconds = 3;
};

} // namespace lorimel
