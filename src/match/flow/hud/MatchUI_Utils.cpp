/*
 * Translates the reward words of mails into numbers and icons through one fixed table. Both
 * lookups by word go through FindRewardType, so a new row serves them together.
 */
#include "match/flow/hud/MatchUI_Utils.h"

#include "gamedata/tables/StoreManager.h"

namespace lorimel {

namespace {

struct RewardType {
    std::string_view name;
    int number;
    GoodId goods;
};

// The word, the number and the good are independent columns: "cropper" gives 201 and shows the
// icon of GoodId::Rake.
constexpr RewardType kRewardTypes[] = {
    {"coin", 1, GoodId::Coin},          {"energy", 2, GoodId::Energy},
    {"cash", 3, GoodId::Star},          {"energy_infinite", 4, GoodId::InfiniteEnergy},
    {"rocket", 100, GoodId::Rocket},    {"bomb", 101, GoodId::Bomb},
    {"disco", 102, GoodId::Disco},      {"hammer", 200, GoodId::Hammer},
    {"cropper", 201, GoodId::Rake},     {"weight", 202, GoodId::Trolley},
    {"block_buster", 203, GoodId::TNT},
};

// Matches the whole word, case included, so "Coin" is not found and yields null.
const RewardType* FindRewardType(std::string_view name)
{
    const auto* found = std::ranges::find(kRewardTypes, name, &RewardType::name);
    return found == std::end(kRewardTypes) ? nullptr : found;
}

} // namespace

int MatchUI_Utils::ParseEmailRewardType(std::string_view rewardType)
{
    const RewardType* type = FindRewardType(rewardType);
    return type ? type->number : -1;
}

AssetRef<Sprite> MatchUI_Utils::GetGoodsIconSpriteByID(int id)
{
    // The id is a GoodId value, not a number from the table above.
    return StoreManager::Instance().GetResourceIcon(GoodId{id});
}

AssetRef<Sprite> MatchUI_Utils::GetSpriteByEmailRewardType(std::string_view rewardType)
{
    const RewardType* type = FindRewardType(rewardType);
    return type ? StoreManager::Instance().GetResourceIcon(type->goods) : nullptr;
}

} // namespace lorimel
