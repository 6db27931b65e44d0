/*
 * Changes to the player's goods go to the stored record first and to the event bus second, so a
 * bus listener that reads a balance finds the new amount. The consuming methods turn the sign and
 * use the same path as the adding ones. They do not look at the balance, so true means that the
 * request was accepted, not that the full price was there.
 */
#include "gamedata/inventory/MUserInfoManager.h"

#include "engine/core/Json.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/lives/MLifeManager.h"

namespace lorimel {

void MUserInfoManager::SetLevel(int level)
{
    userInfo_.SetLevel(level);
    EventBusManager::Fire(EventManagerType::LevelChange);
}

void MUserInfoManager::AddCoin(int coins, const AubrellPosData& pos, bool delay)
{
    userInfo_.ItemChange(GoodId::Coin, coins, pos, delay);
    EventBusManager::Fire(EventManagerType::CoinChange);
}

void MUserInfoManager::AddCash(int stars, const AubrellPosData& pos, bool delay)
{
    userInfo_.ItemChange(GoodId::Star, stars, pos, delay);
    EventBusManager::Fire(EventManagerType::CashChange);
}

void MUserInfoManager::AddEnergy(int lives, const AubrellPosData& pos, bool delay)
{
    userInfo_.ItemChange(GoodId::Energy, lives, pos, delay);
    EventBusManager::Fire(EventManagerType::EnegerChange);
}

void MUserInfoManager::AddGoods(GoodId goods, int count, const AubrellPosData& pos, bool delay)
{
    // Infinite lives are time, not a stock: 3600 added with 600 seconds left makes 4200. Adding
    // LifeMaxCount fills the lives from any level, because the record caps them.
    if (goods == GoodId::InfiniteEnergy) {
        MLife::AddInfiniteLife(count, pos);
        AddEnergy(MLife::LifeMaxCount, AubrellPos::AddEnergyByInfiniteEnergy);
    } else {
        userInfo_.ItemChange(goods, count, pos, delay);
    }
    EventBusManager::Fire(EventManagerType::BoosterChange, goods);
}

bool MUserInfoManager::ConsumeCoin(int coins, const AubrellPosData& pos, bool delay)
{
    if (coins < 1)
        return false;
    AddCoin(-coins, pos, delay);
    return true;
}

bool MUserInfoManager::ConsumeCash(int stars, const AubrellPosData& pos, bool delay)
{
    if (stars < 1)
        return false;
    AddCash(-stars, pos, delay);
    return true;
}

bool MUserInfoManager::ConsumeEnergy(int lives, const AubrellPosData& pos, bool delay)
{
    // Tested before the amount, so while infinite lives run even a cost of 0 gives true, and no
    // event is fired.
    if (MLifeManager::Instance().InfiniteLife())
        return true;
    if (lives < 1)
        return false;
    AddEnergy(-lives, pos, delay);
    return true;
}

bool MUserInfoManager::ConsumeGoods(GoodId goods, int count, const AubrellPosData& pos, bool delay)
{
    if (count < 1)
        return false;
    userInfo_.ItemChange(goods, -count, pos, delay);
    EventBusManager::Fire(EventManagerType::BoosterChange, goods);
    return true;
}

void MUserInfoManager::UpdateData(const Json& gameArchive)
{
    if (!gameArchive.is_object())
        return;

    // A missing time counts as 0, which makes the next CountDownTime() start the wait at the
    // current time.
    MLife::SetCountDownTime(gameArchive.value(Json::json_pointer{"/user/lifeUpdateTime"}, 0));
    // Amounts are set, not added, so taking over the same archive twice changes nothing more.
    // Goods that it does not list keep their amounts.
    for (const Json& prop : gameArchive.value("props", Json::array()))
        userInfo_.SetGoodsValue(GoodId{prop.value("itemId", 0)}, prop.value("num", 0));
}

} // namespace lorimel
