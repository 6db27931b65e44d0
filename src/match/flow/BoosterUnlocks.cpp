/*
 * Decides whether a booster is open by a stored mark or, failing that, by the player's level. The
 * first success writes the mark, so a query can change the preferences. The start panel and the
 * bar use different keys, and opening a booster in one leaves the other's mark alone.
 */
#include "match/flow/BoosterUnlocks.h"

#include "engine/preferences/Preferences.h"
#include "framework/text/StringUtils.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"

namespace lorimel {

namespace {

constexpr char kKeyPrefix[] = "unlock_goods_";

std::string KeyByNumber(GoodId booster)
{
    return kKeyPrefix + std::to_string(static_cast<int>(booster));
}

bool IsOpen(GoodId booster, const std::string& key)
{
    // The mark is asked first; once set, neither level nor table is looked up.
    if (Preferences::GetInt(key, 0) > 0)
        return true;
    // The booster needs a row in the store table.
    if (MUserInfoManager::Instance().GetLevel() < StoreManager::Instance().GetItemById(booster)->unlockLevel)
        return false;
    Preferences::SetInt(key, 1);
    return true;
}

} // namespace

GoodId BoosterUnlocks::GoodsOf(int shopItemId)
{
    return GoodId{StringUtils::StringToInt(StoreManager::Instance().ShopItemById(shopItemId)->itemID)};
}

bool BoosterUnlocks::IsOpenOnStartPanel(GoodId booster)
{
    return IsOpen(booster, KeyByNumber(booster));
}

bool BoosterUnlocks::IsOpenOnBar(GoodId booster)
{
    return IsOpen(booster, kKeyPrefix + EnumName(booster));
}

void BoosterUnlocks::MarkByNumber(GoodId booster)
{
    Preferences::SetInt(KeyByNumber(booster), 1);
}

} // namespace lorimel
