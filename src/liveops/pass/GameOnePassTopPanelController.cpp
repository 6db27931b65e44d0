/*
 * Shows the banner that names the medal a win on the current try would earn. The attempt count of
 * the current level is turned into a rank, and that rank picks both the icon and the text. The
 * base window times the stay, and a released pointer asks it to hurry.
 */
#include "liveops/pass/GameOnePassTopPanelController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/input/Input.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "gamedata/family/AubrellCommon.h"
#include "liveops/pass/OneTimePassMgr.h"

#include <fmt/format.h>

namespace lorimel {

namespace {

constexpr float kSlideDistance = 300;

} // namespace

void GameOnePassTopPanelController::Initialize()
{
    // A first attempt gives medal 1, and a sixth is held at 4, so the icon is
    // ui_onepass_icon_medal4.
    const int rank = OneTimePassMgr::MedalRank(OneTimePassMgr::Instance().EnterCount(AubrellCommon::CurrentLevel()));
    SetSprite("Bg/Icon", AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::publictexture_prefix,
                                                                         fmt::format("ui_onepass_icon_medal{}", rank)));
    SetText("Bg/Text", fmt::format("&key.UI_ONE_THROUGH_Tips_{}", rank));
}

void GameOnePassTopPanelController::Show(const IntentData&)
{
    const Handle<SceneObject> banner = Child("Bg");
    // The banner is first lifted by 300, and the target is taken from the lifted place: a resting
    // y of 50 becomes 350 and slides back to 50.
    banner->SetLocalPosition(banner->LocalPosition() + Vec3{0, kSlideDistance, 0});
    Tweens::LocalMoveY(banner, banner->LocalPosition().y - kSlideDistance, kSlideSeconds);
    StayFor(kStaySeconds, kTimeOutSeconds, kShowSeconds, 0);
}

void GameOnePassTopPanelController::OnUpdate()
{
    if (Input::PointerUp())
        Hurry();
}

void GameOnePassTopPanelController::HideAnimation() {}

} // namespace lorimel
