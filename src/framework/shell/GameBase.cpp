/*
 * Moves the game between scenes. SwitchScene records the target at once and starts a routine that
 * clears the old scene's windows and resources, waits briefly, and then enters the new scene,
 * behind the curtain or directly. A curtained trip home also hooks LoadHomeScene to the
 * scene-loaded event, which enters the current room and may offer an ad. EnterMatch and enterHome
 * both go through SetCamerasForMatch, which keeps the camera handles and the raised flag between
 * switches.
 */
#include "framework/shell/GameBase.h"

#include "analytics/BIMonetizationAd.h"
#include "engine/host/Application.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/states/StateTinyGame.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/Attempt.h"
#include "gamedata/family/AubrellCommon.h"
#include "home/progress/LevelManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/flow/LevelHelper.h"
#include "sdk/core/storage/records/StorageAubrellCommonProtect.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

/// Long enough for the closed windows to be gone.
constexpr float kClearingSeconds = 0.05f;

/// Puts the windows in front of the match scene's own cameras.
constexpr float kMatchCameraDepths = 20;

void ClearOldScene()
{
    GuideManager::Instance().ClearGuideUI();
    UIRoot::Instance().mCanvasOrder = UIRoot::kFirstCanvasOrder;
    UIManager::Instance().ClearAllWindows();
    AubrellCommon::Instance().CleanResources();
    // EnterMatch and enterHome turn this on again; a switch to Init, Start or Newhouse1 leaves it
    // off.
    ResourcesManager::Instance().SetAlwaysCache(false);
}

void OfferInterstitialAfterMatch()
{
    const AubrellPosData pos{AubrellPos::ChapinFromMatch};
    AubrellAdBase& ads = *AubrellCommon::Instance().m_Ads;
    if (!ads.ShouldShowInterstitial(pos) || LevelHelper::Instance().watchVideoRewardStep)
        return;
    ads.TryShowInterstitial(pos, [](bool, const std::string&) {});
    BIMonetizationAd::LogIntersitialSuccess(BIMonetizationAd::Placement::Interstitial2);
}

} // namespace

void GameBase::Init()
{
    Application::SetTargetFrameRate(kFrameRate);
    Screen::SetNeverSleeps(true);
}

void GameBase::SwitchScene(Scenes scene, bool anim, std::function<void()> callback)
{
    // curScene_ begins as Init, so a first switch to Init also ends here.
    if (scene == curScene_) {
        DebugUtil::Log("当前打开的场景正是 {}", EnumName(scene));
        return;
    }
    // This is set before the routine starts, so a repeated call for the same scene is turned away
    // even while the switch is still running.
    preScene_ = std::exchange(curScene_, scene);
    StartRoutine(Switch(scene, anim, std::move(callback)));
}

bool GameBase::InGame()
{
    return Scene::ActiveName() == kGameScene;
}

bool GameBase::InHome()
{
    return Scene::ActiveName() == kHomeScene;
}

const std::type_info& GameBase::GetStorageBase()
{
    return typeid(StorageAubrellCommonProtect);
}

StorageDeco& GameBase::mStorageDeco()
{
    return StorageSubSystem::Instance().mStorageDeco();
}

Routine GameBase::Switch(Scenes scene, bool anim, std::function<void()> callback)
{
    ClearOldScene();
    co_yield Seconds{kClearingSeconds};

    // The work captures `this`, so WhileAlive keeps it from running once this object is gone.
    const auto behindCurtain = [this](auto work) { UIRoot::Instance().ShowLoadingAni(WhileAlive(this, work)); };
    switch (scene) {
    case Scenes::Init:
        Scene::Load(kInitScene);
        break;
    case Scenes::Home:
        GameTaskSubSystem::allowShowTaskPanel = true;
        UIDecorationMainController::FromMatchGame = true;
        if (!anim) {
            enterHome(callback);
            break;
        }
        behindCurtain([this, callback] {
            // The handler is hooked before enterHome asks for the load, so the loaded event cannot
            // be missed.
            Scene::Loaded().Add(this, &GameBase::LoadHomeScene);
            enterHome(callback);
        });
        break;
    case Scenes::Game:
        GameTaskSubSystem::allowShowTaskPanel = false;
        behindCurtain([this] {
            Scene::Load(kGameScene);
            EnterMatch();
        });
        break;
    case Scenes::Newhouse:
        // Unlike Game, this case enters the match state without asking for a scene load.
        behindCurtain([this] { EnterMatch(); });
        break;
    case Scenes::Start:
    case Scenes::Newhouse1:
        // For these two, only the clearing above takes place.
        break;
    }
}

void GameBase::EnterMatch()
{
    Main::Game().ChangeState(StateTinyGame::Instance());
    ResourcesManager::Instance().SetAlwaysCache(true);
    SetCamerasForMatch(true);
}

void GameBase::enterHome(const std::function<void()>& callback)
{
    ResourcesManager::Instance().SetAlwaysCache(true);
    SetCamerasForMatch(false);
    Scene::Load(kHomeScene);
    if (callback)
        callback();
}

void GameBase::LoadHomeScene(const std::string& sceneName)
{
    // Another scene may finish loading first; the handler then stays hooked until the home scene
    // arrives.
    if (sceneName != kHomeScene)
        return;

    Attempt([] { LevelManager::Instance().EnterRoomLevel(LevelManager::Instance().GetCurrentRoomId()); },
            "回房间，获取当前房间id报错");
    // One use is enough, since each curtained trip home adds the handler again.
    Scene::Loaded().Remove(this, &GameBase::LoadHomeScene);
    OfferInterstitialAfterMatch();
}

// Repeating a call with the same value leaves the depth alone: the exchange yields the old flag,
// and the depth moves only when the two differ. A depth of 1 becomes 21 on entering a match, stays
// 21 on a second entry, and is 1 again at home. While the UI camera has not been found, the flag
// is not touched either, so a later call can still raise it.
void GameBase::SetCamerasForMatch(bool match)
{
    // Kept once found, since a look-up does not see the home camera while it is off.
    if (!decoCamera_)
        decoCamera_ = Scene::Find(kMainCameraPath);
    if (!uiCamera_)
        uiCamera_ = Scene::Find(kUICameraPath);

    if (decoCamera_)
        decoCamera_->SetActive(!match);

    // Lowered without having been raised, the UI camera would end up behind the room.
    if (uiCamera_ && std::exchange(uiCameraRaised_, match) != match) {
        Camera& camera = *uiCamera_->GetComponent<Camera>();
        camera.SetDepth(camera.Depth() + (match ? kMatchCameraDepths : -kMatchCameraDepths));
    }
}

} // namespace lorimel
