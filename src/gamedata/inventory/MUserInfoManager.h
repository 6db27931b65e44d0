/// The way to read and change what the player owns. Each change reaches the observers, analytics and the event bus.
///
/// Consuming does not test the balance: callers do that first, and a larger amount leaves 0. It gives false only for
/// an amount below 1. `delay` asks displays to wait for an animation before they show the new amount.
#pragma once

#include "engine/core/JsonFwd.h"
#include "framework/singleton/BaseManager.h"
#include "gamedata/inventory/MUserInfo.h"

namespace lorimel {

class MUserInfoManager final : public BaseManager<MUserInfoManager> {
public:
    int GetLevel() const { return userInfo_.Level(); }
    void SetLevel(int level);
    void AddLevel(int levels) { SetLevel(GetLevel() + levels); }

    int GetCoins() const { return GetGoodsCount(GoodId::Coin); }
    int GetStars() const { return GetGoodsCount(GoodId::Star); }
    int GetEnergys() const { return GetGoodsCount(GoodId::Energy); }
    int GetGoodsCount(GoodId goods) const { return userInfo_.GetGoodsValue(goods); }

    void AddCoin(int coins, const AubrellPosData& pos, bool delay = false);
    void AddCash(int stars, const AubrellPosData& pos, bool delay = false);
    void AddEnergy(int lives, const AubrellPosData& pos, bool delay = false);
    /// Announces a booster change, whatever the goods. Infinite lives count in seconds and also fill the lives.
    void AddGoods(GoodId goods, int count, const AubrellPosData& pos, bool delay = false);

    bool ConsumeCoin(int coins, const AubrellPosData& pos, bool delay = false);
    bool ConsumeCash(int stars, const AubrellPosData& pos, bool delay = false);
    /// Costs nothing while infinite lives run.
    bool ConsumeEnergy(int lives, const AubrellPosData& pos, bool delay = false);
    bool ConsumeGoods(GoodId goods, int count, const AubrellPosData& pos, bool delay = false);

    /// Reaches the observers only.
    void SetGoodsCount(GoodId goods, int count) { userInfo_.SetGoodsValue(goods, count); }

    /// `method` takes (GoodId, int amount, bool delay); adding it again does not make it run twice.
    template <class Owner, class Method>
    void AddObserver(Owner* owner, Method method)
    {
        RemoveObserver(owner, method);
        Changed().Add(owner, method);
    }

    template <class Owner, class Method>
    void RemoveObserver(Owner* owner, Method method)
    {
        Changed().Remove(owner, method);
    }

    MUserInfo::Observers& Changed() { return userInfo_.Changed(); }
    void NotifyChanged(GoodId goods, int value, bool delay) { Changed().Raise(goods, value, delay); }

    void CheckInviteAwardRequest() const { userInfo_.CheckInviteAwardRequest(); }
    /// Takes over the refill countdown and the goods of an archive from the older server.
    void UpdateData(const Json& gameArchive);

private:
    MUserInfo userInfo_;
};

} // namespace lorimel
