#pragma once

#include "screens/settings/SettingsWindow.h"

namespace lorimel {

/// Settings as a window over a level: music, sound and the way home.
class GameSettingViewPanelController final : public SettingsWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void OnRelease() override;
    void LoginFbBtnClick();
};

} // namespace lorimel
