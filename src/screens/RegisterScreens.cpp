/*
 * Makes the controllers of the system screens known to the class and window registries, so it
 * names each type once as a template argument and needs their full headers. Loading-screen parts
 * go through RegisterClasses, pop-up windows through RegisterWindows. A new screen of this group
 * needs its header here and a place in the list that fits its kind.
 */
#include "screens/RegisterScreens.h"

#include "engine/reflect/ClassRegistry.h"
#include "screens/lives/EnergyNotices.h"
#include "screens/lives/GameLifePanelController.h"
#include "screens/lives/GameLifeSimplePanelController.h"
#include "screens/loading/GameDownloadNoticePanelController.h"
#include "screens/loading/TitlePicture.h"
#include "screens/loading/UIGameLoadController.h"
#include "screens/loading/UIGameLoadController2.h"
#include "screens/loading/UILoginController.h"
#include "screens/offers/GameFreeCoinsPanelController.h"
#include "screens/offers/GameFreeEnergyPanelController.h"
#include "screens/saves/LoginOtherDevicePanelController.h"
#include "screens/saves/ProfileSelectPanelController.h"
#include "screens/saves/UIProfileSelectController.h"
#include "screens/settings/GameNotificationsPanelController.h"
#include "screens/settings/GameSettingPanelController.h"
#include "screens/settings/GameSettingViewPanelController.h"
#include "screens/support/GameContactUsPanelController.h"
#include "screens/support/GameRateUsPanelController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterScreens()
{
    RegisterClasses<UIGameLoadController, UIGameLoadController2, TitlePicture>();
    RegisterWindows<UILoginController, GameDownloadNoticePanelController>();
    RegisterWindows<ProfileSelectPanelController, UIProfileSelectController>();
    RegisterWindows<GameSettingPanelController, GameNotificationsPanelController>();
    RegisterWindows<GameRateUsPanelController, GameContactUsPanelController>();
    // Both energy notices come from EnergyNotices.h, which is why no header bears their names.
    RegisterWindows<GameLifeSimplePanelController, UIEnergyPopupFullController, UIEnergyPopupRefillController>();
    RegisterWindows<GameFreeCoinsPanelController, GameFreeEnergyPanelController>();
    // These three name their layer explicitly, while the calls above leave it to the default of
    // RegisterWindows.
    RegisterWindows<GameLifePanelController, GameSettingViewPanelController, LoginOtherDevicePanelController>(
        UIWindowLayer::Normal);
}

} // namespace lorimel
