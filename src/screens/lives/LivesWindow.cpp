/*
 * Keeps the clock, price and answers of a lives window. Initialize subscribes to a one-second
 * event, and each tick redraws the window or closes it once the lives are full. Buying takes two
 * steps: PayForRefill takes the coins and closes the window, then the subclass grants the lives.
 * CloseButtonClick closes silently, whereas ButtonCloseClick also answers kNoLives, so the choice
 * between them decides what the opener hears.
 */
#include "screens/lives/LivesWindow.h"

#include "engine/ui/RectTransform.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/StoreManager.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

void LivesWindow::Initialize()
{
    constexpr int kRefillShopItem = 1002;
    price_ = StoreManager::Instance().ShopItemById(kRefillShopItem)->price;
    EventBusManager::Subscribe(EventManagerType::PassOneSecond, this, &LivesWindow::PassOneSecond);
}

void LivesWindow::Show(const IntentData& objs)
{
    // Stored before the first tick, which may close the window straight away and answer through
    // it.
    callback_ = objs.GetOr<RewardCallback>(0);
    PassOneSecond();
}

bool LivesWindow::OnBack()
{
    // The opener must hear of it: after a lost level, its answer is the only way on.
    PlaySound(Sound::Back);
    ButtonCloseClick();
    return true;
}

void LivesWindow::PassOneSecond()
{
    // The subscription dates from Initialize, so ticks can arrive while the window is not open.
    if (!mIsOpen)
        return;
    const MLifeManager& lives = MLifeManager::Instance();
    const bool infinite = lives.InfiniteLife();
    // Endless lives are tested first, so a full count does not close the window while they last.
    if (!infinite && lives.LifeFull())
        return ButtonCloseClick();

    const int count = MUserInfoManager::Instance().GetEnergys();
    SetText("BaseBoard/DescriptionText", infinite ? "&key.UI_ENERGY_POPUP_Endless" : "&key.UI_ENERGY_POPUP_Wait");
    ShowLives(count, infinite);
    // While the lives are endless there is nothing to buy.
    SetVisible("FillLifeButton", !infinite);
    FitEndless(infinite);
    SetVisible("BgImage/NextLifeText", !infinite);
    SetText("BgImage/TimeText",
            CommonUtil::SecondToTimeFormat(infinite ? lives.RemainInfiniteSecond() : lives.RemainRecoverSecond()));
}

void LivesWindow::FitEndless(bool endless)
{
    constexpr float kButtonRow = 88;
    constexpr float kClockDrop = 20;
    // The moves below are relative, so repeating them every second would make the parts drift.
    // Only a change of state gets past here.
    if (endless == fitsEndless_)
        return;
    fitsEndless_ = endless;
    const auto move = [this, endless](std::string_view path, float by) {
        RectTransform& part = RectTransform::Of(*Child(path));
        part.SetAnchoredPosition(part.AnchoredPosition() + Vec2{0, endless ? by : -by});
    };
    RectTransform& board = RectTransform::Of(*Child("BaseBoard"));
    // Going endless, the board loses 88 in height and BgImage moves down 44, half of that. The
    // clock then rises 20 inside BgImage, a net drop of 24. Leaving the state reverses each step.
    board.SetSizeDelta(board.SizeDelta() + Vec2{0, endless ? -kButtonRow : kButtonRow});
    // The ribbon and the close button follow the board's top edge by themselves.
    move("BgImage", -kButtonRow / 2);
    move("BaseBoard/DescriptionText", -kButtonRow / 2);
    move("BgImage/Clock", kClockDrop);
    move("BgImage/TimeText", kClockDrop);
}

bool LivesWindow::PayForRefill()
{
    MUserInfoManager& player = MUserInfoManager::Instance();
    if (MLifeManager::Instance().LifeFull()) {
        ToastManager::Instance().ShowMessage("&key.UI_ENERGY_TIPS_Msg_01");
        return false;
    }
    // Coins equal to the price are enough: with a price of 100, 99 opens the shop and 100 pays.
    if (player.GetCoins() < price_) {
        OpenShop();
        return false;
    }
    player.ConsumeCoin(price_, AubrellPos::BuyEnergyCostCoin);
    CloseButtonClick();
    return true;
}

void LivesWindow::GrantRefill() const
{
    MLifeManager::Instance().ResetCountDown();
    GrantLives(MLife::LifeMaxCount, AubrellPos::BuyEnergyAddEnergy);
}

void LivesWindow::GrantLives(int count, AubrellPos pos) const
{
    // Works after the window has closed, as its callers rely on, because the callback is still
    // held here.
    PopWindowBuilder::Instance().ShowRewards({AddGoodData::Of(GoodId::Energy, count, pos)}, callback_);
}

void LivesWindow::ButtonCloseClick()
{
    CloseButtonClick();
    Answer(kNoLives);
}

void LivesWindow::Answer(int result) const
{
    // The callback is optional, and calling an empty one would throw.
    if (callback_)
        callback_(result);
}

} // namespace lorimel
