/*
 * Writes the player's lives, stars and coins into the bar's labels, once at the start and again at
 * each PassOneSecond event. The numbers are read from their managers every time, so a change shows
 * within about a second unless RefreshData is called sooner.
 */
#include "ui/currency/UserInfoBar.h"

#include "framework/events/EventBusManager.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "match/session/LevelRule.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

/// The life that a level took at its start counts as the player's until the level is lost.
int LivesToShow()
{
    const int lives = MUserInfoManager::Instance().GetEnergys();
    if (!GameBase::InGame())
        return lives;
    if (LevelRule::gameFailUsedEnergy)
        return 0;
    // If the maximum were 5, a stored 4 would show as 5 during a level, and a stored 5 would stay
    // 5.
    return lives < MLife::LifeMaxCount ? lives + 1 : lives;
}

} // namespace

void UserInfoBar::OnStart()
{
    EventBusManager::Subscribe(EventManagerType::PassOneSecond, this, &UserInfoBar::RefreshData);
    RefreshData();
}

void UserInfoBar::RefreshData()
{
    ShowEnergy();
    SetText("Cash/CashCountText", UIUtils::FormatNumber(MUserInfoManager::Instance().GetStars()));
    SetText("Coin/CoinCountText", UIUtils::FormatNumber(MUserInfoManager::Instance().GetCoins()));
}

void UserInfoBar::ShowEnergy()
{
    const MLifeManager& lives = MLifeManager::Instance();
    const bool infinite = lives.InfiniteLife();
    const int shown = LivesToShow();
    const int seconds = infinite ? lives.RemainInfiniteSecond() : lives.RemainRecoverSecond();
    // The countdown is blank once the shown count is full, even if the stored one is a life short.
    SetText("Energy/TimeText", infinite || shown < MLife::LifeMaxCount ? CommonUtil::SecondToTimeFormat(seconds) : "");
    SetText("Energy/EnergyCountText", std::to_string(shown));
    SetVisible("Energy/EnergyCountText", !infinite);
    SetVisible("Energy/InfiniteImage", infinite);
}

} // namespace lorimel
