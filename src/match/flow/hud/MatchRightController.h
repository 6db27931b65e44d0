#pragma once

#include "ui/window/UIView.h"

#include <vector>

namespace lorimel {

class BoosterItem;

/// The bar right of the board: the four boosters, and a drawer with the way home and the sound switches.
class MatchRightController final : public UIView {
public:
    std::vector<Handle<BoosterItem>> boosterItems;

private:
    void OnCreate() override;

    /// Opens or shuts the drawer, as long as the board is at rest.
    void CloseButtonClick();
    void trigerBtns(bool show) { SetVisible("bg/SettingGroup", show); }
    void HomeButtonClick();
    void MusicButtonClick();
    void VoiceButtonClick();
    void FinishSwitching(const std::string& preference, bool on);
    void SetBtnState();
    bool OnBack();
};

} // namespace lorimel
