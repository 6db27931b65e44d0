#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// Brings the piggy bank. Opened with true, or with nothing while its opening notice is due, as the notice of a new
/// activity, which it switches on; with false, it only shows the bank.
class GamePigBankOpenPanelController final : public PopWindow {
private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void Close();

    bool isOpenAlert_ = false;
};

} // namespace lorimel
