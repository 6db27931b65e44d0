#pragma once

#include "protocol/Fwd.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Lets the player choose between the server's save and the device's. Opened with a ProfileConflictEvent; a choice is
/// the only way out. Without a profile to choose, either card just keeps the device's save.
class ProfileSelectPanelController final : public PopWindow {
public:
    bool OnBack() override { return true; }

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;

    void FillCard(const std::string& card, int level, int coins) const;
    void Choose(bool useServer);

    std::shared_ptr<const proto::Profile> profile_;
};

} // namespace lorimel
