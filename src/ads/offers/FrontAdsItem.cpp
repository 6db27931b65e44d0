/*
 * Offers a rewarded video from the start screen. A click either shows a message, when no video for
 * moves is to be had, or asks for the video; the answer then selects the item and stores the
 * result in `LevelHelper`, where the level can read it.
 */
#include "ads/offers/FrontAdsItem.h"

#include "engine/ui/widgets/Button.h"
#include "gamedata/family/AubrellCommon.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelInPlay.h"
#include "ui/feedback/ToastManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {
namespace {

constexpr char kButton[] = "UnlockSceneObject/Button";

} // namespace

const BoundChildren FrontAdsItem::kBoundChildren{"FrontAdsItem", {kButton}};

void FrontAdsItem::ClickItem()
{
    if (!LevelInPlay::HasMovesVideo()) {
        ToastManager::Instance().ShowMessage("&key.UI_ADS_NoAds_Msg");
        return;
    }
    // The answer may come after the screen has gone, so the view is held by a handle and checked.
    // The result is stored in either case.
    const auto onAnswer = [self = Handle<FrontAdsItem>{this}](bool rewarded, const std::string&) {
        if (self)
            self->SetSelected(true);
        LevelHelper::Instance().watchVideoRewardStep = rewarded;
    };
    AubrellCommon::Instance().m_Ads->TryShowRewardedVideo(AubrellPos::VideoFromStartMatch, onAnswer);
}

void FrontAdsItem::OnCreate()
{
    OnClick(kButton, &FrontAdsItem::ClickItem);
    // `isSelected_` starts false, but the children still have to be brought into line with it.
    SetSelected(false);
}

void FrontAdsItem::SetSelected(bool selected)
{
    isSelected_ = selected;
    // A selected item takes no more clicks, so it cannot ask for a second video.
    Child<Button>(kButton)->SetInteractable(!selected);
    SetVisible("UnlockSceneObject/CountImage", !selected);
    SetVisible("UnlockSceneObject/choose", selected);
    SetVisible("UnlockSceneObject/selectBg", selected);
}

} // namespace lorimel
