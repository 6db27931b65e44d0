#pragma once

#include "match/flow/panels/BannerWindow.h"

namespace lorimel {

/// The banner that shows a level's goals as it begins. A tap anywhere hurries it.
class GameTargetPanelController final : public BannerWindow {
public:
    /// The banner has closed. The session clears this before it opens the banner, and waits for it.
    static inline bool End = false;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnCloseWindow(bool destroy) override { End = true; }
    void OnUpdate() override;
    void HideAnimation() override;
};

} // namespace lorimel
