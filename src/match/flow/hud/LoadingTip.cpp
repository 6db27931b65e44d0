/*
 * Runs the middle of a loading overlay by growing the "Loading" icon from nothing to full size and
 * shrinking it away again. ShowLoading picks a new picture before the icon starts to grow, and
 * HideLoading leaves the icon active until its shrinking has ended. PlayAnim works apart from both
 * and drives a figure found outside this object.
 */
#include "match/flow/hud/LoadingTip.h"

#include "engine/animation/clip/SkeletonPlayer.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/AssetLoaderUtils.h"

namespace lorimel {

namespace {

constexpr std::array kPictures{"Tips_disco", "Tips_rocket", "Tips_bomb"};
constexpr float kGrowSeconds = 0.5f;

} // namespace

void LoadingTip::ShowLoading(bool isShow)
{
    SetVisible("LoadingText", true);
    if (!isShow)
        return;

    SetRandomSprite();
    const Handle<SceneObject> icon = Child("Loading");
    // Stops a shrink left over from HideLoading, whose completion would switch the icon off again.
    Tweens::Kill(icon);
    icon->SetLocalScale(0);
    icon->SetActive(true);
    Tweens::Scale(icon, 1, kGrowSeconds);
}

void LoadingTip::HideLoading()
{
    SetVisible("LoadingText", false);
    const Handle<SceneObject> icon = Child("Loading");
    Tweens::Scale(icon, 0, kGrowSeconds).OnComplete([icon] { icon->SetActive(false); });
}

void LoadingTip::SetRandomSprite()
{
    const char* name = kPictures.at(Random::Range(0, static_cast<int>(kPictures.size())));
    // Without a sprite the previous picture stays.
    if (const auto sprite =
            AssetLoaderUtils::Instance().GetSpriteFromAtals(AssetLoaderUtils::publictexture_prefix, name)) {
        const Handle<Image> picture = Child<Image>("Loading/LoadingImage");
        picture->SetSprite(sprite);
        picture->SetNativeSize();
    }
}

void LoadingTip::PlayAnim(const std::string& animName)
{
    DebugUtil::Log("LoadingTip play Anim: {}", animName);
    const Handle<SceneObject> container = Owner().Find("../Container");
    const auto figure = container ? container->GetComponentInChildren<SkeletonPlayer>() : nullptr;
    // A missing figure is only logged; the overlay stays up, unlike after a clip that fails to
    // play.
    if (!figure) {
        DebugUtil::Log("LoadingTip has no figure");
    } else if (!figure->Play(animName, false)) {
        // The overlay may be waiting for this clip to take it away.
        DebugUtil::Log("LoadingTip Exception ::>>>{}", animName);
        Owner().Parent()->SetActive(false);
    }
}

} // namespace lorimel
