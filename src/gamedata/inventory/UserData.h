/// The inventory as the home's windows use it. Unlike `MUserInfoManager` it tests the balance before consuming, and
/// its changes reach the inventory's observers only: no bus event, no analytics.
#pragma once

#include "engine/core/Checked.h"
#include "engine/object/Asset.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/inventory/GoodId.h"
#include "protocol/Enums.h"

#include <string>

namespace lorimel {

class Sprite;
struct StorageCommonData;
struct TableGlobal_Item;

/// Why goods changed hands. Callers state it for the reader; nothing records it.
struct ChangeReason {
    bi::ItemChangeReason reason{};
    std::string data1;
};

class UserData final : public GlobalSystem<UserData> {
public:
    int Star() const { return GetRes(GoodId::Star); }
    int Coin() const { return GetRes(GoodId::Coin); }
    int Energy() const { return GetRes(GoodId::Energy); }
    void SetStar(int count) { SetRes(GoodId::Star, count); }
    void SetCoin(int count) { SetRes(GoodId::Coin, count); }
    void SetEnergy(int count) { SetRes(GoodId::Energy, count); }

    int GetRes(GoodId goods) const;
    void SetRes(GoodId goods, int count, const ChangeReason& reason = {});
    void AddRes(GoodId goods, int count, const ChangeReason& reason = {});

    bool CanConsume(GoodId goods, int count) const { return GetRes(goods) >= count; }
    /// False, and no change, when the player has too little.
    bool Consume(GoodId goods, int count, const ChangeReason& reason = {});
    /// Buys goods for coins; false, and no change, when the player has too few.
    bool ExchangeToolWithDiamond(GoodId goods, int unitPrice, int count, const ChangeReason& reason = {});

    Checked<const TableGlobal_Item> GetResConfig(GoodId goods) const;
    /// The prompts' and switches' part of the main save record, of whichever player is logged in.
    StorageCommonData& CommonData() const;
    static AssetRef<Sprite> GetResourceIcon(GoodId goods, bool isBig = false);
};

} // namespace lorimel
