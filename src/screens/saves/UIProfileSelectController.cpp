/*
 * Offers the server's save and the device's as two rows and passes the choice to StorageManager.
 * PopUp sets the server's profile after OpenWindow has returned, so code that runs during the
 * opening finds it null. A click on either row ends in Choose, which closes the window and, for
 * the server's save, enters the logout state.
 */
#include "screens/saves/UIProfileSelectController.h"

#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLogout.h"
#include "gamedata/inventory/UserData.h"
#include "home/progress/LevelManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "ui/window/UIManager.h"

namespace lorimel {

UIProfileInfo::UIProfileInfo(Handle<SceneObject> cell, std::function<void()> onSelect)
    : UISceneObjectWrapper(std::move(cell))
{
    BindButton("BgImage/SelectButton", std::move(onSelect));
}

void UIProfileInfo::SetWordLevel(int level) const
{
    SetText("BgImage/GameTypeGroup/WordScheduleText", std::to_string(level));
}

void UIProfileInfo::SetHomeLevel(std::optional<int> rooms) const
{
    // No value leaves the text blank, so it can be told from a count of 0.
    SetText("BgImage/GameTypeGroup/HomeScheduleText", rooms ? std::to_string(*rooms) : "");
}

void UIProfileInfo::SetCoin(int count) const
{
    SetText("BgImage/CurrentCurrencyGroup/CoinGroup/QuantityText", std::to_string(count));
}

void UIProfileInfo::SetGem(int count) const
{
    SetText("BgImage/CurrentCurrencyGroup/DiamondGroup/QuantityText", std::to_string(count));
}

void UIProfileSelectController::PopUp(std::shared_ptr<const proto::Profile> serverProfile)
{
    // If no window comes back, the profile is dropped and nothing is resolved.
    if (const auto window = UIManager::Instance().OpenWindow<UIProfileSelectController>())
        window->serverProfile_ = std::move(serverProfile);
}

void UIProfileSelectController::PrivateAwake()
{
    const Handle<SceneObject> cells = Child("UISaveArchive/BgImage/VerticalLayoutGroup");
    // UpdateUI uses the device's row without checking that it exists, so both rows have to be
    // built before it runs.
    uiServerProfile_.emplace(cells->Require("ServerCell"), [this] { Choose(true); });
    uiLocalProfile_.emplace(cells->Require("LocalCell"), [this] { Choose(false); });
}

void UIProfileSelectController::UpdateUI() const
{
    // The home's currencies go by other names here: its "gems" are the coins, and its "coins" the stars.
    uiLocalProfile_->SetGem(UserData::Instance().Coin());
    uiLocalProfile_->SetCoin(UserData::Instance().Star());
    uiLocalProfile_->SetHomeLevel(LevelManager::Instance().GetOpenedOrFinishedRoomCount());
    uiLocalProfile_->SetWordLevel(Main::Game().GetTinyGame().GetCurrentLevel());
}

void UIProfileSelectController::Choose(bool useServer)
{
    // Without a profile, either row just closes the window and the device's save stays in use.
    if (serverProfile_)
        StorageManager::Instance().ResolveProfileConfict(*serverProfile_, useServer);
    CloseWindowWithinUIMgr();
    if (serverProfile_ && useServer)
        StateLogout::EnterFromAnyScene();
}

} // namespace lorimel
