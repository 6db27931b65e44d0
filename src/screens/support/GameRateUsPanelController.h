#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Asks for one to five stars. Five lead to the store, and fewer to support. May be opened with a
/// std::function<void()>, which runs when the back key closes it.
class GameRateUsPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnCloseWindow(bool destroy) override;

    void Rate(int stars);

    std::function<void()> callback_;
    bool rated_ = false;
};

} // namespace lorimel
