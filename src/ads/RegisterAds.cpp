/*
 * Registers the advert listeners, the front item and the advert windows with the engine in a
 * single call.
 */
#include "ads/RegisterAds.h"

#include "ads/UIFreeDiamondsPopupController.h"
#include "ads/networks/AppLovinPlugin.h"
#include "ads/networks/AudiencePlugin.h"
#include "ads/offers/FrontAdsItem.h"
#include "ads/offers/GameDailyAwardVideoPanelController.h"
#include "ads/offers/GameWatchAdsNoticePanelController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterAds()
{
    RegisterClasses<AppLovinListener, AudienceListener, FrontAdsItem>();
    DeclareBoundChildren<FrontAdsItem>();
    RegisterWindows<GameWatchAdsNoticePanelController, UIFreeDiamondsPopupController>();
    // Names its layer explicitly, whereas the two windows above take the default of
    // RegisterWindows.
    RegisterWindows<GameDailyAwardVideoPanelController>(UIWindowLayer::Normal);
}

} // namespace lorimel
