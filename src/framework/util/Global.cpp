/*
 * Gives UI code one place to call for the waiting overlay, hints, the store page, corner tags,
 * label texts and screen checks. Most functions pass straight on to a manager or helper and keep
 * no state here. The screen checks read the size anew on each call, and GetParObjByPlatform builds
 * on IsPadScreen to pick a layout.
 */
#include "framework/util/Global.h"

#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/text/Localize.h"
#include "platform/Links.h"
#include "sdk/core/device/DeviceHelper.h"
#include "ui/feedback/WaitingManager.h"
#include "ui/reward/UIPublicTextFlyController.h"

namespace lorimel {

void Global::ShowUIWaiting(float timeout)
{
    WaitingManager::Instance().OpenWindow(timeout);
}

void Global::HideUIWaiting()
{
    WaitingManager::Instance().CloseWindow();
}

bool Global::IsUIWaiting()
{
    return WaitingManager::Instance().isShowing;
}

void Global::ShowHint(const std::string& text)
{
    UIPublicTextFlyController::Popup(text);
}

void Global::OpenAppStore()
{
    const std::string url = DataVisiter::Instance().GetGlobalStringConfig(ColorGlobalStringConfigKey::gpstore_url);
    if (url.empty())
        DebugUtil::LogError("google play store url is empty.");
    else
        Links::Open(url);
}

std::string Global::GetSignResName(std::string_view typeStr)
{
    if (typeStr == "prize")
        return "ui_public_pic_prize_bg";
    return typeStr == "new" ? "ui_public_pic_new_bg" : "";
}

// Gives a key, not a text; it still has to go through Localize.
std::string Global::GetSignTxtKey(std::string_view typeStr)
{
    if (typeStr == "prize")
        return "&key.UI_ITEM_LABEL_Prize";
    return typeStr == "new" ? "&key.UI_ITEM_LABEL_New" : "";
}

// Reads each label's present text as the key and overwrites it, so the key is gone afterwards.
// Inactive labels are included, so parts that are shown later are translated too.
void Global::SetLocal(const Handle<SceneObject>& obj)
{
    for (const Handle<LabelBase>& label : obj->GetComponentsInChildren<LabelBase>(Search::IncludeInactive))
        label->SetText(Localize(Trim(label->Text())));
}

// Compares height to width: an upright 4 to 3 screen gives 1.33 and counts as a pad, 2 to 1 does
// not.
bool Global::IsPadScreen()
{
    constexpr float kPhoneAspect = 1.6f;
    return Screen::Size().y / Screen::Size().x < kPhoneAspect;
}

Handle<SceneObject> Global::GetParObjByPlatform(const Handle<SceneObject>& uiObj, std::string_view objNamePad,
                                                std::string_view objName)
{
    const bool pad = IsPadScreen();
    Handle<SceneObject> shown = uiObj->Require(pad ? objNamePad : objName);
    // Hidden first and shown second, so that the object ends up visible even if both names are the
    // same. Both children are looked up on every kind of screen.
    uiObj->Require(pad ? objName : objNamePad)->SetActive(false);
    shown->SetActive(true);
    return shown;
}

bool Global::IsQiLiuHai()
{
    return DeviceHelper::IsFullScreenIOS();
}

// Does not check for a notch itself, and each call moves the object another 50 units from where it
// stands.
void Global::FitIphoneXTransform(const Handle<SceneObject>& transform)
{
    constexpr float kNotchHeight = 50;
    transform->SetLocalPosition(transform->LocalPosition() - kUp * kNotchHeight);
}

// Receives the text that the LogError template has put together: "a" with 1 and 2 arrives as "a,
// 1, 2". It is passed on as an argument, so braces in it are not read as placeholders.
void Global::WriteError(const std::string& text)
{
    DebugUtil::LogError("异常：{}", text);
}

} // namespace lorimel
