/// The slot of `AubrellCommon` for the pop-ups that any screen may ask for. The base shows nothing.
#pragma once

#include <functional>
#include <string>

namespace lorimel {

class AubrellUIBase {
public:
    using Callback = std::function<void()>;

    virtual ~AubrellUIBase() = default;

    /// Leads to the player's next level, or to whatever stands in its way.
    virtual void ShowMatchStartPanel() {}
    virtual void ShowRateUSUI(Callback callback, bool autoShow) {}
    virtual void ShowLikeUsUI(Callback callback) {}
    /// Offers more lives.
    virtual void ShowAddStrengthUI(std::function<void(int)> callback) {}
    virtual void ShowEmailPanel(const std::string& popEmailID) {}
    virtual void ShowContactUSUI(Callback callback) {}
    virtual void ShowFacebookBindFail(Callback retryCallback) {}
    virtual void ShowNoWifiTipPanel(Callback retryCallback) {}
    virtual void CloseUIMask() {}
    virtual void ShowToBeContinueUI() {}
    virtual void ShowToFacebookAwardsUI() {}
    virtual void ShowContactBF(Callback retryCallback) {}
    virtual void ShowStarterPack() {}
};

} // namespace lorimel
