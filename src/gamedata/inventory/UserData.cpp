/*
 * Serves reads and changes of goods by passing them on to `MUserInfoManager`, and looks up item
 * settings and icons in the store tables. Changes end in SetRes(), which writes an absolute
 * amount, so adding and consuming first read the balance and then store the sum or the difference.
 */
#include "gamedata/inventory/UserData.h"

#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

int UserData::GetRes(GoodId goods) const
{
    return MUserInfoManager::Instance().GetGoodsCount(goods);
}

void UserData::SetRes(GoodId goods, int count, const ChangeReason&)
{
    MUserInfoManager::Instance().SetGoodsCount(goods, count);
}

void UserData::AddRes(GoodId goods, int count, const ChangeReason& reason)
{
    SetRes(goods, GetRes(goods) + count, reason);
}

bool UserData::Consume(GoodId goods, int count, const ChangeReason& reason)
{
    const int have = GetRes(goods);
    // The exact amount is enough: 5 of 5 leaves 0.
    if (have < count) {
        DebugUtil::LogError("{}资源不足，无法消耗, current:{}, count:{}", EnumName(goods), have, count);
        return false;
    }
    SetRes(goods, have - count, reason);
    return true;
}

bool UserData::ExchangeToolWithDiamond(GoodId goods, int unitPrice, int count, const ChangeReason& reason)
{
    const int price = unitPrice * count;
    // The whole price is tested before anything changes: 3 pieces at 20 need 60 coins, and with 59
    // neither coins nor goods move. The coins are written first, so observers hear of the payment
    // before the goods.
    if (!CanConsume(GoodId::Coin, price))
        return false;
    SetCoin(Coin() - price);
    AddRes(goods, count, reason);
    return true;
}

Checked<const TableGlobal_Item> UserData::GetResConfig(GoodId goods) const
{
    return StoreManager::Instance().GetItemById(goods);
}

StorageCommonData& UserData::CommonData() const
{
    // Asked for each time, since a logout may bring another player's save.
    return StorageSubSystem::Instance().mStorageMain().commonData;
}

AssetRef<Sprite> UserData::GetResourceIcon(GoodId goods, bool isBig)
{
    return StoreManager::Instance().GetResourceIcon(goods, isBig);
}

} // namespace lorimel
