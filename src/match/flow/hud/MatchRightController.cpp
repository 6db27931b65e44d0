/*
 * Builds the booster buttons beside the board and runs the settings drawer. The two audio switches
 * share one path: the click handler changes the audio state, then FinishSwitching saves it and
 * redraws the icons from that state. The turn of play decides both whether the drawer reacts and
 * whether the back key reaches the boosters.
 */
#include "match/flow/hud/MatchRightController.h"

#include "engine/preferences/Preferences.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/systems/BackEventManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/scene/Content.h"
#include "match/flow/LevelInPlay.h"
#include "match/flow/hud/BoosterItem.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

/// Rows of the coin shop.
constexpr int kBoosterIds[] = {1006, 1007, 1008, 1009};
constexpr int kBackKeyPriority = 4;

AubrellMusicBase& Audio()
{
    return *AubrellCommon::Instance().m_Music;
}

// The sprite name ends in 2 for off and 1 for on, so "music" with off set gives
// "ui_button_set_music_2".
AssetRef<Sprite> SwitchIcon(std::string_view name, bool off)
{
    return AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::publictexture_prefix,
                                                           fmt::format("ui_button_set_{}_{}", name, off ? 2 : 1));
}

} // namespace

void MatchRightController::OnCreate()
{
    const Handle<SceneObject> source = Content::GetTemplate("BoosterItem", ContentType::UIComponent);
    for (const int packageId : kBoosterIds) {
        // The items keep the order of kBoosterIds, so boosterItems[0] holds 1006 and
        // boosterItems[3] holds 1009.
        boosterItems.push_back(Instantiate(source, Child("bg/content"))->GetOrAddComponent<BoosterItem>());
        boosterItems.back()->setData(packageId);
    }

    OnClick("bg/SettingButton", &MatchRightController::CloseButtonClick);
    OnClick("bg/SettingGroup/SettingCloseButton", [this] { trigerBtns(false); });
    OnClick("bg/SettingGroup/SettingLayout/HomeButton", &MatchRightController::HomeButtonClick);
    OnClick("bg/SettingGroup/SettingLayout/MusicButton", &MatchRightController::MusicButtonClick);
    OnClick("bg/SettingGroup/SettingLayout/VoiceButton", &MatchRightController::VoiceButtonClick);
    BackEventManager::Subscribe(this, &MatchRightController::OnBack, kBackKeyPriority);

    trigerBtns(false);
    SetBtnState();
    // A new player has no home to go back to yet.
    SetVisible("bg/SettingButton", MUserInfoManager::Instance().GetLevel() != 1);
}

void MatchRightController::CloseButtonClick()
{
    // Outside the player's turn, or while the guide forbids interaction, the drawer stays as it
    // is, open or shut.
    if (GuideManager::Instance().CanInteractive() && LevelInPlay::IsPlayersTurn())
        trigerBtns(!Child("bg/SettingGroup")->ActiveSelf());
}

void MatchRightController::HomeButtonClick()
{
    PlaySound(Sound::Toggle);
    if (!LevelInPlay::MayBeQuit())
        return;
    PopWindowBuilder::Instance().showQuitMatch();
    // The button sits inside the drawer, so the drawer is open here and the toggle shuts it,
    // provided the conditions in CloseButtonClick hold.
    CloseButtonClick();
}

void MatchRightController::MusicButtonClick()
{
    // The old "closed" flag is also the new "on" state. If music is closed, on is true: closed
    // becomes false, music is enabled and "1" is saved.
    const bool on = Audio().MusicClose();
    Audio().SetMusicClose(!on);
    Audio().SetMusicEnable(on);
    FinishSwitching("MusicState", on);
}

void MatchRightController::VoiceButtonClick()
{
    const bool on = Audio().SoundClose();
    Audio().SetSoundClose(!on);
    Audio().SetSoundEnable(on);
    FinishSwitching("SoundState", on);
}

void MatchRightController::FinishSwitching(const std::string& preference, bool on)
{
    Preferences::SetString(preference, on ? "1" : "0");
    // Reads the flags back from the audio object, so both handlers must have set them before they
    // call FinishSwitching.
    SetBtnState();
    PlaySound(Sound::Toggle);
}

void MatchRightController::SetBtnState()
{
    SetSprite("bg/SettingGroup/SettingLayout/VoiceButton/IconImage", SwitchIcon("sound", Audio().SoundClose()));
    SetSprite("bg/SettingGroup/SettingLayout/MusicButton/IconImage", SwitchIcon("music", Audio().MusicClose()));
}

bool MatchRightController::OnBack()
{
    if (LevelInPlay::IsPlayersTurn())
        return false;
    for (const Handle<BoosterItem>& item : boosterItems)
        item->OnBack();
    // The result is false on both paths, even after the boosters have been told.
    return false;
}

} // namespace lorimel
