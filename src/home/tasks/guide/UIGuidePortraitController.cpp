/*
 * Opens the guide window, cuts the hole over the target and keeps bubble and pointer beside it.
 * ShowGuide also marks the guide as showing in GuideSubSystem; closing the window by any route
 * takes that mark away.
 */
#include "home/tasks/guide/UIGuidePortraitController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/GuideTables.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/TutorialMask.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

constexpr char kBubble[] = "UIGuideNPC";
constexpr char kPointer[] = "Pointer";

constexpr float kRadius = 120;
constexpr float kSizeScale = 1.2f;
constexpr float kTopMargin = 45;

} // namespace

bool UIGuidePortraitController::TryShowGuide(const Handle<SceneObject>& target, GuideId guideId, bool checkHistory,
                                             bool showDialog, bool showMask)
{
    if (checkHistory && GuideSubSystem::Instance().IsFinished(guideId))
        return false;
    ShowGuide(target, guideId, showDialog, showMask);
    return true;
}

void UIGuidePortraitController::ShowGuide(const Handle<SceneObject>& target, GuideId guideId, bool showDialog,
                                          bool showMask)
{
    const auto window = UIManager::Instance().OpenWindow<UIGuidePortraitController>();
    // Without a row the bubble keeps the text it had.
    if (const auto row = DataVisiter::Instance().GetTableGuide(static_cast<int>(guideId)))
        window->SetText("UIGuideNPC/Text", row->en);
    if (target)
        window->mask_->SetTarget(target, false, kSizeScale, kRadius);
    window->SetVisible(kBubble, showDialog);
    // Only the image goes; the mask component still follows the target, so the advice can be
    // placed without a veil.
    window->GetComponent<Image>()->SetEnabled(showMask);
    // SetTarget has already computed the hole's centre, so the advice need not wait for the first
    // late update.
    window->PlaceAdvice();
    GuideSubSystem::Instance().SetShowingGuide(guideId);
}

void UIGuidePortraitController::HideGuide()
{
    CommonUtil::allowClickItem = true;
    UIManager::Instance().CloseWindow(UINameConst::UIGuidePortrait, false);
    GuideSubSystem::Instance().ClearShowingGuide();
}

bool UIGuidePortraitController::OnBack()
{
    HideGuide();
    return true;
}

void UIGuidePortraitController::PrivateAwake()
{
    // ShowGuide uses the mask as soon as OpenWindow returns, so it has to exist by then.
    mask_ = Owner().AddComponent<TutorialMask>();
    OnClick(kBubble, HideGuide);
}

void UIGuidePortraitController::OnCloseWindow(bool)
{
    // A change of scene closes the window too, and prompts wait for as long as a guide counts as showing.
    GuideSubSystem::Instance().ClearShowingGuide();
}

void UIGuidePortraitController::OnLateUpdate()
{
    // Repeated each frame because the target, and the hole with it, may move.
    PlaceAdvice();
}

void UIGuidePortraitController::PlaceAdvice()
{
    const Vec2 hole = mask_->Center();
    // Also the pointer's vertical scale, which flips it to suit its side. With the hole at y =
    // -300 and a bubble 200 high, side is 1: the pointer sits at -180 and the bubble at 20, before
    // fitting.
    const float side = hole.y < 0 ? 1 : -1;

    const Handle<SceneObject> bubble = Child(kBubble);
    bubble->SetLocalPosition({0, hole.y + side * (kRadius + RectTransform::Of(*bubble).Height()), 0});
    UIRoot::Instance().FitUIPos(bubble, kTopMargin, 0, 0, 0);

    Child(kPointer)->SetLocalPosition({hole.x, hole.y + side * kRadius, 0});
    Child(kPointer)->SetLocalScale({1, side, 1});
}

} // namespace lorimel
