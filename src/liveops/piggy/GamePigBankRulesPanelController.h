#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// How the piggy bank works.
class GamePigBankRulesPanelController final : public PopWindow {
private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
};

} // namespace lorimel
