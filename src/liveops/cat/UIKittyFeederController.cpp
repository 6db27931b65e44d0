/*
 * Runs the feeder window: it shows the stage as hearts, the coin price, and the free or video
 * offer. A press on either button ends in the shared Feed, once coins are taken or a free or video
 * use is counted. Feed lets KittySubSystem advance the stage and credit the goods, redraws the
 * window if it is still there, and hands the reward to the popup. The window keeps no state of its
 * own; it reads KittySubSystem each time it draws.
 */
#include "liveops/cat/UIKittyFeederController.h"

#include "ads/AubrellAdBase.h"
#include "engine/ui/widgets/Slider.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "liveops/cat/KittySubSystem.h"
#include "liveops/cat/UIKittyRewardPopupController.h"
#include "screens/UIInterface.h"
#include "sdk/core/Utils.h"
#include "shop/GameShopPanelController.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

const std::string kProgress = "KittyFeederContent/FeederProgress";
const std::string kPaidButton = "KittyFeederContent/ButtonGroup/DiamondFeedButtonGroup";
const std::string kVideoButton = "KittyFeederContent/ButtonGroup/AdsFeedButtonGroup";
// Built from kVideoButton, so it must stay below it: these strings are set up in the order they
// are written.
const std::string kTimer = kVideoButton + "/CatFoodRVIcon/Timer";

constexpr AubrellPos kVideoPos = AubrellPos::OtherWatchAdsGot;

void ShowHomeButtons(bool show)
{
    // Does nothing when the home screen is not open.
    if (const auto home = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        home->ShowRoomInfo(show, true);
}

std::int64_t CoolDownSeconds()
{
    // Whole seconds, cut: a cool-down with 299.6 s to go reads 04:59.
    return static_cast<std::int64_t>(KittySubSystem::Instance().GetLeftCDSecond());
}

} // namespace

// Adds the title bar that RefreshCurrency later looks up, so this has to run before the first
// refresh.
void UIKittyFeederController::PrivateAwake()
{
    // Only shows the amounts: the window refreshes it as the player pays and as the reward lands.
    Child("UICurrencyGroup")->AddComponent<PublicTitleBar>();
    OnClick("ReturnButton", &UIKittyFeederController::OnClose);
    OnClick(kPaidButton, &UIKittyFeederController::OnDiamond);
    OnClick(kVideoButton, &UIKittyFeederController::OnVideo);
    CountdownLabel::On(Child(kTimer + "/Text")).finished.Add(this, [this] { SetVisible(kTimer, false); });
}

void UIKittyFeederController::OnOpenWindow(const IntentData&)
{
    RefreshCurrency();
    RefreshOffers();
    SetPointsUI(KittySubSystem::Instance().GetStage());
    ShowHomeButtons(false);
}

void UIKittyFeederController::RefreshCurrency() const
{
    Child<PublicTitleBar>("UICurrencyGroup")->UpdateAllLabel();
}

// Both checks come before the counts are read, as they start a new day. Without CheckRV here,
// yesterday's video count would show, and the first press of the day would be refused, since that
// check answers false.
void UIKittyFeederController::RefreshOffers()
{
    KittySubSystem& kitty = KittySubSystem::Instance();
    const bool isFree = kitty.CheckFree();
    kitty.CheckRV(); // Starts the day's count over.

    SetText(kPaidButton + "/ButtonImage/Text", std::to_string(kitty.GetCostGem()));
    SetVisible(kVideoButton + "/FreeImage", isFree);
    SetVisible(kVideoButton + "/ButtonImage", !isFree);
    SetVisible(kVideoButton + "/CatFoodRVIcon/RVAmount", !isFree);
    SetText(kVideoButton + "/CatFoodRVIcon/RVAmount/Text", std::to_string(kitty.GetLeftRVCount()));
    SetVisible(kTimer, CoolDownSeconds() > 0);
    // Hands over the function itself, not a number, so the label can read the time left anew from
    // the stored tick.
    CountdownLabel::On(Child(kTimer + "/Text")).Follow(CoolDownSeconds, [](int seconds) {
        return Utils::GetTimeString("%mm:%ss", seconds);
    });
}

// Stage 3 fills hearts 1 to 3. Stage 6 fills the same five hearts as stage 5, while the slider
// gets the count as it is.
void UIKittyFeederController::SetPointsUI(int count) const
{
    for (int heart = 1; heart <= KittySubSystem::StageCount; ++heart)
        SetVisible(fmt::format("{}/HeartGroup/Heart{}/Filled", kProgress, heart), heart <= count);
    Child<Slider>(kProgress + "/Slider")->SetValue(static_cast<float>(count));
}

bool UIKittyFeederController::OnBack()
{
    // Goes through OnClose so that the home buttons come back as well.
    OnClose();
    return true;
}

void UIKittyFeederController::OnClose()
{
    ShowHomeButtons(true);
    CloseWindowWithinUIMgr();
}

void UIKittyFeederController::OnDiamond()
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    // Read once, so the amount checked is the amount taken. Having exactly the price is enough.
    const int price = KittySubSystem::Instance().GetCostGem();
    if (player.GetCoins() < price) {
        GameShopPanelController::Show(ShopPanelSource::KittyFeeder);
        return;
    }
    player.ConsumeCoin(price, AubrellPos::BuyItemCostCoin);
    Feed();
}

void UIKittyFeederController::OnVideo()
{
    KittySubSystem& kitty = KittySubSystem::Instance();
    if (kitty.CheckFree()) {
        // Counted before Feed, because Feed redraws the offers from this count.
        kitty.CountFree();
        Feed();
        return;
    }

    AubrellAdBase& adverts = *AubrellCommon::Instance().m_Ads;
    // CheckRV goes first, so the adverts are not asked when the allowance or the cool-down already
    // refuses.
    if (!kitty.CheckRV() || !adverts.ShouldShowRV(kVideoPos)) {
        // Plain texts, not texts of the language tables.
        UIInterface::Instance().ShowMsgBox({.title = "Sorry!", .content = "Have no reward video now!", .txtOk = "OK"});
        return;
    }

    // A watched video is paid even if the window has gone meanwhile.
    const auto onEnd = [this](bool watched, const std::string&) {
        // A video broken off costs nothing: neither the count nor the cool-down starts.
        if (!watched)
            return;
        KittySubSystem::Instance().CountRV();
        Feed();
    };
    // The callback may run after the window has closed, which is why Feed asks IsAlive before it
    // touches the widgets.
    adverts.TryShowRewardedVideo(kVideoPos, KeepingAlive(this, onEnd));
}

// The caller has already charged or counted the feed. The order matters: the currency is redrawn
// before kitty.Feed credits the goods, and the hearts and offers after it, when the stage has
// moved.
void UIKittyFeederController::Feed()
{
    // The bar shows what the feed cost; its reward lands with the window that shows it.
    if (IsAlive())
        RefreshCurrency();
    KittySubSystem& kitty = KittySubSystem::Instance();
    RewardList reward = kitty.Feed();
    if (IsAlive()) {
        SetPointsUI(kitty.GetStage());
        RefreshOffers();
    }
    // The list travels as argument 0, where the popup looks for it. It opens even when this window
    // has gone.
    UIManager::Instance().OpenWindow<UIKittyRewardPopupController>({std::move(reward)});
}

} // namespace lorimel
