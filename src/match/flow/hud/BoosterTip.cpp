/*
 * Fills in the tip for the selected booster and keeps the board lifted until the tip's closing
 * clip has called OnHidden.
 */
#include "match/flow/hud/BoosterTip.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/scene/GameCamera.h"

namespace lorimel {

namespace {

std::string_view DescriptionOf(GoodId booster)
{
    switch (booster) {
    case GoodId::Hammer:
        return "&key.UI_MATCH_BOOSTER_HAMMER_Use_Desc";
    case GoodId::Rake:
        return "&key.UI_MATCH_BOOSTER_CROPPER_Use_Desc";
    case GoodId::Trolley:
        return "&key.UI_MATCH_BOOSTER_WEIGHT_Use_Desc";
    case GoodId::TNT:
        return "&key.UI_MATCH_BOOSTER_TNT_Use_Desc";
    default:
        // Goods without a text of their own get an empty description rather than an error.
        return {};
    }
}

} // namespace

void BoosterTip::show(GoodId booster)
{
    selected = true;
    // Paired with ResetRank in OnHidden; without that call the board would stay lifted.
    GameCamera::main->BoosterTipRank();
    SetSprite("infoBg/boosterIcon", StoreManager::Instance().GetResourceIcon(booster));
    SetText("infoBg/description", DescriptionOf(booster));
}

void BoosterTip::OnHidden()
{
    // Left lifted, the board would hide the banner of a won level.
    selected = false;
    // Follows the clearing of the flag, since the board stays lifted while that is set.
    GameCamera::main->ResetRank();
}

} // namespace lorimel
