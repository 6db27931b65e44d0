#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// The piggy bank: its coins, how full it is, the time left, and its purchase. Opened with true as the end notice,
/// after which closing it empties the bank for good; with nothing, from the home screen.
class GamePigBankPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void SetOver();
    void Buy();
    void Close();

    bool isOver_ = false;
};

} // namespace lorimel
