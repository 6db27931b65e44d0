#include "engine/animation/clip/ClipPlayer.h"

namespace lorimel {

bool ClipPlayer::Play(const std::string& name)
{
    const AssetRef<AnimationClip> clip = clips_.Find(name);
    if (clip && !(clip->Loops() && IsPlaying(name)))
        Start(clip, clip->Loops());
    return static_cast<bool>(clip);
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    // On an object that is off it would never end, and whoever waits for it would wait for ever.
    return IsPlaying() && CurrentClip()->Name() == name && Owner().ActiveInHierarchy();
}

void ClipPlayer::Stop(std::string_view name)
{
    if (IsPlaying() && CurrentClip()->Name() == name)
        Stop();
}

While ClipPlayer::WhilePlaying(std::string name)
{
    return {[player = Handle{this}, name = std::move(name)] { return player && player->IsPlaying(name); }};
}

void ClipPlayer::OnEnable()
{
    if (!CurrentClip())
        Play(autoplay_);
}

void ClipPlayer::OnClipEnded()
{
    Play(CurrentClip()->Next());
}

} // namespace lorimel
