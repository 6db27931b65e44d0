/*
 * Draws on/off switches whose picture is chosen again from their state after each tap, and turns a
 * tap on the home button into the quit prompt while a level is still undecided.
 */
#include "screens/settings/SettingsWindow.h"

#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/family/Sound.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

void SettingsWindow::BindSwitch(const Switch& button)
{
    SetBtnState(button);
    // The lambda keeps its own copy of the Switch, so the caller may pass a temporary. The strings
    // it points to are not copied and must outlive the click handler, as literals do.
    OnClick(button.path, [this, button] {
        button.toggle();
        SetBtnState(button);
    });
}

void SettingsWindow::SetBtnState(const Switch& button) const
{
    const char* picture = button.isOn() ? button.onPicture : button.offPicture;
    SetSprite(button.path, AssetLoaderUtils::Instance().GetSpriteFromAtals("MatchCommon/MatchCommon", picture));
}

void SettingsWindow::HomeButtonClick()
{
    PlaySound(Sound::Toggle);
    if (!SessionInfo::current || !SessionInfo::current->rule || SessionInfo::current->IsCompleteTarget())
        return;
    const PlayingMode mode = SessionInfo::current->rule->GetMode();
    if (mode == PlayingMode::Bonus || mode == PlayingMode::YouWin || mode == PlayingMode::YouLose)
        return;
    PopWindowBuilder::Instance().showQuitMatch();
    CloseButtonClick();
}

} // namespace lorimel
