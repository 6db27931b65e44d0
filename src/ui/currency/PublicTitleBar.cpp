/*
 * Fills the bar's counters from the player's inventory and the clock of lives, and answers taps on
 * them. Labels are written only on request, unless SetClicked has made the bar clickable: then
 * inventory changes arrive through datachanged, and OnUpdate keeps the countdown running. For a
 * reward that is already credited, ShowBefore first puts the old amounts back, TargetOf and
 * PlayArrival serve the flight of the goods, and UpdateAllLabel shows the true amounts at the end.
 */
#include "ui/currency/PublicTitleBar.h"

#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LabelBase.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/tables/StoreManager.h"
#include "shop/ShopPanelSource.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

constexpr float kEnergyRefreshSeconds = 0.3f;

/// Where goods arrive. The paths are empty for goods without a counter.
struct Counter {
    std::string button;
    std::string burst;
    Sound sound;
};

// The one place that ties goods to a counter: TargetOf, PlayArrival and PlayArrivalSound all read
// it, so a new case here reaches all three.
Counter CounterOf(GoodId goods)
{
    switch (goods) {
    case GoodId::Coin:
        return {"CoinButton", "coin_boom", Sound::AddCoin};
    case GoodId::Star:
        return {"StarButton", "star_boom", Sound::AddStar};
    case GoodId::Energy:
    case GoodId::InfiniteEnergy:
        return {"EnergyButton", "heart_boom", Sound::AddEnergy};
    default:
        return {.sound = Sound::AddBooster};
    }
}

/// The home screen plays its leaving animation first.
void AfterHomeScreenLeft(std::function<void()> action)
{
    // The action runs when the event's receiver calls it, perhaps after this bar is gone, so the
    // lambdas passed in capture nothing.
    EventBusManager::Fire(EventManagerType::ShowUIDecorationMain, std::move(action));
}

} // namespace

void PublicTitleBar::Initialize()
{
    // The base wires the three buttons to their handlers; without this call taps would do nothing.
    UICurrencyGroup::Initialize();
    UpdateAllLabel();
}

void PublicTitleBar::UpdateAllLabel()
{
    UpdateEnergy();
    UpdateCoin();
    UpdateStar();
}

void PublicTitleBar::UpdateEnergy()
{
    const MLifeManager& lives = MLifeManager::Instance();
    ShowLives(MUserInfoManager::Instance().GetEnergys(), lives.InfiniteLife(), lives.RemainInfiniteSecond());
}

void PublicTitleBar::ShowLives(int lives, bool infinite, int infiniteSeconds)
{
    EnergyIcon()->SetSprite(
        StoreManager::Instance().GetResourceIcon(infinite ? GoodId::InfiniteEnergy : GoodId::Energy));
    // Infinite lives are tested first, so they show their remaining time and no number even when
    // the lives are full as well.
    if (infinite) {
        CountDownText()->SetText(CommonUtil::SecondToTimeFormat(infiniteSeconds));
        EnergyText()->SetText("");
    } else if (lives >= MLife::LifeMaxCount) {
        CountDownText()->SetText("Full");
        EnergyText()->SetText(std::to_string(MLife::LifeMaxCount));
    } else {
        // Lives that the gain has filled up no longer count down; one was on its way before it.
        const int refill = MLifeManager::Instance().RemainRecoverSecond();
        CountDownText()->SetText(CommonUtil::SecondToTimeFormat(refill > 0 ? refill : MLife::LifeRecoverTime()));
        EnergyText()->SetText(std::to_string(lives));
    }
}

void PublicTitleBar::ShowBefore(const RewardList& gains)
{
    // The first gain of a kind holds what the player had before any of them.
    std::map<GoodId, int> had;
    int infiniteAdded = 0;
    for (const AddGoodData& gain : gains) {
        // try_emplace ignores later gains of the same kind: coins of 100 before the first gain and
        // 150 before the second show as 100. For InfiniteEnergy only the presence of the entry
        // matters, not its value.
        had.try_emplace(gain.type, gain.beforeValue);
        if (gain.type == GoodId::InfiniteEnergy)
            infiniteAdded += gain.addValue;
    }

    if (const auto coins = had.find(GoodId::Coin); coins != had.end())
        CoinText()->SetText(UIUtils::FormatNumber(coins->second));
    if (const auto stars = had.find(GoodId::Star); stars != had.end())
        StarText()->SetText(UIUtils::FormatNumber(stars->second));
    if (!had.contains(GoodId::Energy) && !had.contains(GoodId::InfiniteEnergy))
        return;
    const MUserInfoManager& player = MUserInfoManager::Instance();
    // When only infinite time was gained, the number of lives did not change, so the current one
    // is right.
    const int lives = had.contains(GoodId::Energy) ? had.at(GoodId::Energy) : player.GetEnergys();
    const MLifeManager& clock = MLifeManager::Instance();
    // The clock already includes the gains, so their sum is taken off again: 5400 seconds left
    // after two gains of 1800 show as 1800. Seconds that ran out since the credit can push the
    // difference below zero, as 3590 less 3600 does; it then counts as 0 and the ordinary lives
    // are shown.
    const int infiniteSeconds = clock.InfiniteLife() ? std::max(clock.RemainInfiniteSecond() - infiniteAdded, 0) : 0;
    ShowLives(lives, infiniteSeconds > 0, infiniteSeconds);
}

void PublicTitleBar::UpdateCoin()
{
    CoinText()->SetText(UIUtils::FormatNumber(MUserInfoManager::Instance().GetCoins()));
}

void PublicTitleBar::UpdateStar()
{
    StarText()->SetText(UIUtils::FormatNumber(MUserInfoManager::Instance().GetStars()));
}

// The flags come as star, coin, energy, three bools that the compiler cannot tell apart if they
// are swapped. Hidden counters have their labels updated too.
void PublicTitleBar::Show(bool star, bool coin, bool energy)
{
    SetVisible("CoinButton", coin);
    SetVisible("EnergyButton", energy);
    SetVisible("StarButton", star);
    UpdateAllLabel();
}

void PublicTitleBar::SetClicked(bool click)
{
    // The flag also gates OnUpdate and the three tap handlers. Switching it does not redraw the
    // labels by itself.
    clicked_ = click;
    if (click)
        MUserInfoManager::Instance().AddObserver(this, &PublicTitleBar::datachanged);
    else
        MUserInfoManager::Instance().RemoveObserver(this, &PublicTitleBar::datachanged);
}

Handle<SceneObject> PublicTitleBar::TargetOf(GoodId goods) const
{
    const std::string button = CounterOf(goods).button;
    return button.empty() ? nullptr : Child(button + "/BackgroundImage/IconImage");
}

void PublicTitleBar::PlayArrival(GoodId goods) const
{
    PlayArrivalSound(goods);
    const Counter counter = CounterOf(goods);
    if (counter.button.empty())
        return;
    const Handle<SceneObject> burst = Child(counter.button + "/" + counter.burst);
    // A burst still active from the previous arrival has to be switched off first, or switching it
    // on would change nothing.
    burst->SetActive(false);
    burst->SetActive(true);
    PlayAnimation("Punch", counter.button + "/BackgroundImage/IconImage");
}

void PublicTitleBar::PlayArrivalSound(GoodId goods)
{
    PlaySound(CounterOf(goods).sound);
}

void PublicTitleBar::OnUpdate()
{
    if (!clicked_)
        return;
    sumTime_ += Time::Delta();
    if (sumTime_ >= kEnergyRefreshSeconds) {
        // Starts again from zero instead of carrying the excess over, so one long frame causes a
        // single refresh. With frames of 0.125 seconds, every third one refreshes, at 0.375.
        sumTime_ = 0;
        UpdateEnergy();
    }
}

void PublicTitleBar::EnergyButtonClicked()
{
    constexpr Vec3 kTipOffset{0, -60, 0};
    if (!clicked_)
        return;
    const MLifeManager& lives = MLifeManager::Instance();
    // With nothing to refill, a tip appears under the button and the home screen stays; only
    // otherwise is it asked to leave.
    if (lives.InfiniteLife() || lives.LifeFull())
        ToastManager::Instance().ShowCustomMessage("&key.UI_ENERGY_TIPS_Msg_01", kTipOffset, Child("EnergyButton"),
                                                   TipArrow::Top);
    else
        AfterHomeScreenLeft([] { AubrellCommon::Instance().m_UI->ShowAddStrengthUI({}); });
}

void PublicTitleBar::CoinButtonClicked()
{
    if (clicked_)
        AfterHomeScreenLeft(
            [] { PopWindowBuilder::Instance().Pop(PopName::GameShopPanel, {ShopPanelSource::PublicTitleBar}); });
}

void PublicTitleBar::StarButtonClicked()
{
    if (clicked_)
        AfterHomeScreenLeft([] { PopWindowBuilder::Instance().Pop(PopName::CashTipsPanel); });
}

void PublicTitleBar::datachanged(GoodId, int, bool delay)
{
    // A delayed change leaves the labels alone, so that the goods can be seen to arrive before the
    // amount moves.
    if (!delay)
        UpdateAllLabel();
}

} // namespace lorimel
