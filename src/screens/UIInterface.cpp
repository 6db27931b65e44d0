/*
 * Opens the system dialogs and the prompts that ask for a like, a rating or a Facebook login. The
 * description overloads are put off by one frame through OnNextFrame and CoRun, while the others
 * act within the call. The like and Facebook prompts share a path: Prompt fills in texts and
 * picture, the method adds the button handlers, and ShowPrompt opens the box and sets the next
 * date. Handlers run later, at the player's tap, so they own what they need.
 */
#include "screens/UIInterface.h"

#include "ads/UIFreeDiamondsPopupController.h"
#include "analytics/BIGameEvent.h"
#include "framework/routines/RoutineManager.h"
#include "framework/systems/GamePauseManager.h"
#include "framework/text/StringUtils.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/inventory/ItemData.h"
#include "gamedata/inventory/UserData.h"
#include "gamedata/online/FaceBookSubSystem.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/text/Localize.h"
#include "platform/Links.h"
#include "screens/prompts/PopupSubSystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/UIPublicRewardController.h"

namespace lorimel {

namespace {

using PictureBox = UIMsgBoxWithTextureController;
using PopupType = PopupSubSystem::PopupType;
using enum bi::GameEventType;

// The action is taken by value so that it lives in the coroutine's frame. A reference would dangle
// after the yield, since OnNextFrame has returned by then.
Routine CoRun(UIInterface::Action action)
{
    co_yield NextFrame{};
    action();
}

void OnNextFrame(UIInterface::Action action)
{
    RoutineManager::Instance().StartRoutine(CoRun(std::move(action)));
}

std::string Setting(const char* key)
{
    return DataVisiter::Instance().GetGlobalStringConfig(key);
}

// Turns the three keys into text and joins the picture's name to the configured folder. The button
// handlers stay unset, for the caller to add before ShowPrompt.
PictureBox::PopupInfo Prompt(const char* titleKey, const char* contentKey, const char* okKey, const char* picture)
{
    PictureBox::PopupInfo box;
    box.title = Localize(titleKey);
    box.content = Localize(contentKey);
    box.txtOk = Localize(okKey);
    box.imgPath = PathManager::Join(Setting(ColorGlobalStringConfigKey::common_reward_pic_path), picture);
    return box;
}

// The day counts from the showing, not from the answer, so a prompt shown on Monday at 10:00
// passes on Tuesday at 10:00 whichever button is tapped.
void ShowPrompt(const PictureBox::PopupInfo& box, PopupType type)
{
    PictureBox::Popup(box);
    PopupSubSystem::Instance().SetNextPopupTime(type, DateTime::Now().AddDays(1));
}

void OpenFacebookFanpage()
{
    const std::string url = Setting(ColorGlobalStringConfigKey::facebook_url);
    const std::string pageId = Setting(ColorGlobalStringConfigKey::facebook_page_id);
    if (url.empty() || pageId.empty())
        DebugUtil::Log("facebookURL or facebookPageId is null");

    if (QuorvinNativeBridge::IsFacebookInstalled()) {
        // Registered before the Facebook app opens, and only on this branch; the plain link
        // registers no pause reason.
        GamePauseManager::Instance().RegisterPauseReason(GamePauseManager::PauseReasonMask::LikeUs);
        QuorvinNativeBridge::OpenFacebookAndroid(url, pageId);
    } else {
        Links::Open(url);
    }
}

// Runs on the OK button of the like prompt. The reward follows the tap itself: nothing here waits
// for word from the page.
void Like()
{
    BIGameEvent::LogEvent(GameEventLikeUsLike, true);
    OpenFacebookFanpage();
    PopupSubSystem::Instance().Finished(PopupType::LikeUs);

    UIPublicRewardController::Data reward;
    reward.viewType = RewardViewType::Best;
    reward.hideCurrencyFinish = true;
    // The loop below adds the items to the player's inventory itself, and this flag tells the
    // reward window so.
    reward.credited = true;
    // One list feeds both the window and the inventory, so what is shown and what is given have
    // the same ids and counts.
    for (const ItemData& item : StringUtils::StringToAwards(Setting(ColorGlobalStringConfigKey::link_fb_reward))) {
        reward.rewards.emplace_back(item.id, item.count);
        UserData::Instance().AddRes(item.id, item.count, {bi::ItemChangeReason::LikeUs});
    }
    UIPublicRewardController::Show(std::move(reward), [] {});
}

} // namespace

void UIInterface::ShowMsgBox(std::string title, std::string content, std::string sureBtnTxt, Action clickSure,
                             bool showBtnClose, Action clickClose, bool canBackClose)
{
    PopWindowBuilder::Instance().ShowMsgBox(std::move(title), std::move(content), std::move(sureBtnTxt),
                                            std::move(clickSure), showBtnClose, std::move(clickClose), canBackClose);
}

void UIInterface::ShowMsgBox(UIMsgBoxController::PopupInfo popupInfo)
{
    // The description is moved into the lambda because the parameter is gone by the next frame.
    // The inner call has separate arguments and so picks the overload that opens at once, not this
    // one again.
    OnNextFrame([this, box = std::move(popupInfo)] {
        ShowMsgBox(box.title, box.content, box.txtOk, box.onButtonOk, box.showClose, box.onButtonCancel,
                   box.canBackClose);
    });
}

void UIInterface::ShowMsgBoxWithTexture(PictureBox::PopupInfo popupInfo)
{
    OnNextFrame([box = std::move(popupInfo)] { PictureBox::Popup(box); });
}

void UIInterface::ShowUIFreeDiamondsPopup(PictureBox::PopupInfo popupInfo)
{
    OnNextFrame([box = std::move(popupInfo)] { UIFreeDiamondsPopupController::Popup(box); });
}

void UIInterface::ShowContactUS(bool)
{
    PopWindowBuilder::Instance().Pop(PopName::GameContactUsPanel);
}

void UIInterface::ShowRateUsUI(bool automatic)
{
    AubrellCommon::Instance().m_UI->ShowRateUSUI([] {}, automatic);
}

// The flag is ignored: a prompt the player asked for also moves the next date.
void UIInterface::ShowLikeUsUI(bool)
{
    PictureBox::PopupInfo box = Prompt("&key.UI_LIKEUS_POPUP_Title", "&key.UI_LIKEUS_POPUP_Content",
                                       "&key.UI_LIKEUS_POPUP_BUTTON_Like", "LikeUsRewardImg");
    box.onButtonOk = Like;
    box.onButtonCancel = [] { BIGameEvent::LogEvent(GameEventLikeUsLater, true); };
    ShowPrompt(box, PopupType::LikeUs);
}

void UIInterface::ShowBindFaceBook(const std::string& position)
{
    PictureBox::PopupInfo box = Prompt("&key.UI_FACEBOOK_POPUP_REMIND_Title", "&key.UI_FACEBOOK_POPUP_REMIND_Content",
                                       "&key.UI_FACEBOOK_POPUP_BUTTON_Connect", "FacebookRewardImg");
    // Captures a copy of the position, since the reference may no longer be valid when the button
    // is tapped.
    box.onButtonOk = [position] {
        BIGameEvent::LogEvent(GameEventBindFacebookBind, false, {}, 0, {position});
        FaceBookSubSystem::Instance().Login(position);
    };
    box.onButtonCancel = [] { BIGameEvent::LogEvent(GameEventBindFacebookLater); };
    BIGameEvent::LogEvent(GameEventBindFacebookPop, true);
    ShowPrompt(box, PopupType::BindFacebook);
}

// The texts are localized here, so the native side receives finished strings and not keys.
void UIInterface::RateUsIOS()
{
    QuorvinNativeBridge::ShowRateUsViewController(
        Setting(ColorGlobalStringConfigKey::appstore_url), Localize("&key.UI_RATEUS_POPUP_Title"),
        Localize("&key.UI_RATEUS_POPUP_Content"), Localize("&key.UI_RATEUS_POPUP_BUTTON_Rating"),
        Localize("&key.UI_RATEUS_POPUP_BUTTON_Later"), Localize("&key.UI_RATEUS_POPUP_BUTTON_NoRating"), "GameRoot");
}

} // namespace lorimel
