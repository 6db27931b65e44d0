/*
 * Shows the data of a daily reward and places an icon with an amount for each part of it.
 * `Initialize` ties the two buttons to the base's `OnClose` and `OnOk`, which run the listeners;
 * `Fill` runs at each `Show` that brings data, once `data_` has been replaced.
 */
#include "ads/offers/GameDailyAwardVideoPanelController.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "match/flow/panels/CommonItem.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {
namespace {

constexpr char kCloseButton[] = "AnimLayer/BaseBoard/CloseButton";
constexpr int kCoins = 200;
constexpr int kItems = 2;

} // namespace

const BoundChildren GameDailyAwardVideoPanelController::kBoundChildren{"GameDailyAwardVideoPanel", {kCloseButton}};

void GameDailyAwardVideoPanelController::Initialize()
{
    OnClick(kCloseButton, [this] { OnClose(); });
    OnClick("AnimLayer/BuyButton/GreenImage", [this] { OnOk(); });
}

void GameDailyAwardVideoPanelController::Fill()
{
    SetText("AnimLayer/BaseBoard/ItemNameText", data_.title);
    SetText("AnimLayer/BaseBoard/Text", data_.message);
    SetText("AnimLayer/BuyButton/GreenImage/Text", data_.okBtnName);
    SetVisible(kCloseButton, data_.displayCloseBtn);
    // Coins go in before the item, so the container gets them in that order: tag 6 gives "x200"
    // coins and then "x2" of the data's icon, any other tag the icon alone.
    if (data_.tag == kWithCoinsTag)
        SetIcon("goods_coin", kCoins);
    SetIcon(data_.iconPath, kItems);
}

void GameDailyAwardVideoPanelController::SetIcon(const std::string& iconPath, int count)
{
    // Data without an icon places no item, rather than an amount with no picture.
    if (iconPath.empty())
        return;
    const auto item = PlaceCommonItem("GameDailyRewardItem", Child("AnimLayer/BgImage/DailyRewardContainer"));
    item->Require<LabelBase>("AwardAmount")->SetText(fmt::format("x{}", count));
    item->Require<Image>("AwardImage")
        ->SetSprite(ResourcesManager::Instance().GetSprite("MatchCommon/MatchCommon", iconPath));
}

} // namespace lorimel
