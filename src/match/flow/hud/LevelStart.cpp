/*
 * Wires up the match menu, starts the session and shows or hides the booster tip. OnCreate finds
 * the bars and the tip and subscribes to the events; OnStart then sets the camera for the controls
 * and initializes the session. From there events drive it: a new level refills the left bar, a
 * selected booster brings up the tip, and a launch or cancellation takes it away. It also converts
 * points on the menu canvas into places among the board's effects.
 */
#include "match/flow/hud/LevelStart.h"

#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Label.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "match/board/scene/GameCamera.h"
#include "match/flow/BoosterUnlocks.h"
#include "match/flow/hud/BoosterTip.h"
#include "match/flow/hud/MatchLeftController.h"
#include "match/flow/hud/MatchRightController.h"
#include "match/session/ControlAssistant.h"
#include "match/session/SessionAssistant.h"
#include "sdk/core/device/DeviceHelper.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

/// Moves a bar away from the notch of a phone that has one.
void FixIphoneX(const Component& bar, float direction)
{
    constexpr float kNotchWidth = 30;
    // The direction is 1 for the left bar and -1 for the right, so both move inwards: x = -400
    // becomes -370. The shift adds to the current position, so a second call would move the bar
    // again.
    if (DeviceHelper::IsFullScreenIOS())
        Tweens::LocalMoveX(bar.OwnerHandle(), bar.Owner().LocalPosition().x + direction * kNotchWidth, 0.3f)
            .Delayed(0.1f);
}

} // namespace

void LevelStart::OnCreate()
{
    SceneAssistant::OnCreate();
    LevelMenuCanvas = GetComponent<Canvas>();
    SkipTip = Owner().Require("SkipTip");
    SkipTip->Require<LabelBase>("Text")->SetText("Skip");
    SkipTip->SetActive(false);

    const Handle<SceneObject> container = Owner().Require("UIContainer");
    animator_ = container->GetComponent<Animator>();
    // The controller is added if the prefab lacks it, whereas the object itself is required.
    levelTop = container->Require("MatchLeft")->GetOrAddComponent<MatchLeftController>();
    levelBottom = container->Require("MatchRight")->GetOrAddComponent<MatchRightController>();
    boosterTip = container->Require("BoosterTip")->GetOrAddComponent<BoosterTip>();

    EventBusManager::Subscribe(EventManagerType::BoosterSelected, this, &LevelStart::BoosterSelected);
    // Subscribed here, ahead of OnStart, so that the handler is in place before the session is
    // initialized.
    EventBusManager::Subscribe(EventManagerType::LevelCreated, this, &LevelStart::Refresh);
    EventBusManager::Subscribe(EventManagerType::BoosterCancle, this, &LevelStart::BoosterCancle);
    EventBusManager::Subscribe(EventManagerType::BoosterLaunch, this, &LevelStart::BoosterCancle);
}

void LevelStart::OnStart()
{
    ControlAssistant::main->controlCamera = GameCamera::main->fieldCamera;
    AubrellCommon::Instance().m_Music->StopAllMusic();
    FixIphoneX(*levelTop, 1);
    FixIphoneX(*levelBottom, -1);
    // Comes last, when the controls have their camera and the old music has stopped.
    SessionAssistant::main->Initialize();
}

void LevelStart::OnDestroy()
{
    // There is nothing left to retry.
    PopWindowBuilder::Instance().needReOpenRetryPanel = false;
}

void LevelStart::Refresh()
{
    levelTop->Init();
}

Vec3 LevelStart::EffectPointOf(const SceneObject& element) const
{
    // The two cameras share only the screen, so the point goes from the menu's world to a pixel
    // and from there into the effects' world. Its depth is then dropped to lie in the board's
    // plane.
    const Vec3 onScreen = LevelMenuCanvas->WorldCamera()->WorldToScreenPoint(element.Position());
    const Vec3 point = GameCamera::main->fightEffectCamera->ScreenToWorldPoint(onScreen);
    return {point.x, point.y, 0};
}

Vec3 LevelStart::CoinPoint() const
{
    return EffectPointOf(*levelTop->bonusTarget);
}

void LevelStart::BoosterSelected(int packageId)
{
    // The texts are set before the clip starts, so the tip does not appear with those of the
    // booster before.
    boosterTip->show(BoosterUnlocks::GoodsOf(packageId));
    animator_->Play("Match_UseBooster_appear");
    tipShown_ = true;
}

// Handles BoosterLaunch as well, and does nothing if no tip is up.
void LevelStart::BoosterCancle()
{
    // A cancellation is announced twice: by the bar, and by the booster as it ends.
    if (std::exchange(tipShown_, false))
        animator_->Play("Match_UseBooster_disappear");
}

} // namespace lorimel
