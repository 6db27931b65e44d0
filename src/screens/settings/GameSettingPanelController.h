#pragma once

#include "screens/settings/SettingsWindow.h"
#include <string_view>

namespace lorimel {

/// The home's settings: three switches, the ways to support and to the rating, and the player's id.
class GameSettingPanelController final : public SettingsWindow {
public:
    /// Closes it as its close button does: the home screen stepped aside for it.
    bool OnBack() override;

private:
    void Initialize() override;
    void OnRelease() override;

    void BtncloseClicked();

    void FbState() const;
    void ShowUnavailableTip(std::string_view button) const;
};

} // namespace lorimel
