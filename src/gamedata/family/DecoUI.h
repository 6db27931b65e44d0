/// This game's slot for common pop-ups. Those that it has no window for keep the base's silence.
#pragma once

#include "gamedata/family/AubrellUIBase.h"

namespace lorimel {

class DecoUI final : public AubrellUIBase {
public:
    void ShowMatchStartPanel() override;
    void ShowRateUSUI(Callback callback, bool autoShow) override;
    void ShowLikeUsUI(Callback callback) override;
    void ShowAddStrengthUI(std::function<void(int)> callback) override;
    void ShowEmailPanel(const std::string& popEmailID) override;
    void ShowContactUSUI(Callback callback) override;
    void ShowNoWifiTipPanel(Callback retryCallback) override;
    void CloseUIMask() override;
    void ShowToBeContinueUI() override;
    void ShowToFacebookAwardsUI() override;
};

} // namespace lorimel
