/*
 * Runs a state machine on top of ClipDriver. PlayFrom turns a state's name into a clip and hands
 * it to Start; each Animate moves the clip on and then takes at most one transition. Setting a
 * parameter just stores it and calls Wake, which leaves the transition to Animate.
 */
#include "engine/animation/clip/Animator.h"

namespace lorimel {

void Animator::SetController(AssetRef<AnimatorController> controller)
{
    if (controller == controller_)
        return;
    Stop();
    state_.clear();
    clips_ = {};
    controller_ = std::move(controller);
    if (IsRunning())
        OnEnable();
}

bool Animator::Play(const std::string& state)
{
    return (state == state_ && IsPlaying() && CurrentClip()->Loops()) || PlayFrom(state, 0);
}

bool Animator::PlayFrom(const std::string& state, float normalizedTime)
{
    if (!HasState(state))
        return false;
    state_ = state;
    AssetRef<AnimationClip> clip = controller_->ClipOfState(state);
    if (!clip)
        clip = MakeAsset<AnimationClip>();
    // A clip without tracks but with a length keeps the pose. The release has to precede Start,
    // which carries it out.
    if (clip->Tracks().empty() && clip->Length() == 0)
        ReleasePose();
    Start(clip, clip->Loops(), normalizedTime * clip->Length());
    return true;
}

AssetRef<AnimationClip> Animator::Clip(std::string_view name) const
{
    return controller_ ? controller_->Clips().Find(name) : nullptr;
}

std::optional<float> Animator::ClipLength(std::string_view name) const
{
    const AssetRef<AnimationClip> clip = Clip(name);
    return clip ? std::optional{clip->Length()} : std::nullopt;
}

void Animator::SetFloat(const std::string& name, float value)
{
    ParameterNamed(name).value = value;
    Wake();
}

void Animator::SetTrigger(const std::string& name)
{
    ParameterNamed(name).isTrigger = true;
    SetBool(name, true);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

// Adds an unknown name with the value 0. The reference holds until another name is added, which
// may move the vector.
Animator::Parameter& Animator::ParameterNamed(const std::string& name)
{
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? parameters_.emplace_back(name) : *found;
}

void Animator::OnFieldsChanged()
{
    if (!controller_ && !clips_.All().empty())
        controller_ = MakeAsset<AnimatorController>(std::exchange(clips_, {}));
}

void Animator::OnEnable()
{
    if (controller_ && state_.empty())
        Play(controller_->DefaultState());
    Wake();
}

void Animator::OnDisable()
{
    if (Owner().ActiveInHierarchy() || IsDoomed())
        return;
    // A window that faded out and was put away must come back whole.
    ReleasePose();
    Stop();
    state_.clear();
}

void Animator::OnClipEnded()
{
    // A copy, as Play may replace the clip that owns the string.
    if (const std::string next = CurrentClip()->Next(); !next.empty())
        Play(next);
}

bool Animator::Animate(float seconds)
{
    ClipDriver::Animate(seconds);
    // An event may have stopped this component from running, so that is checked before a
    // transition.
    return (IsRunning() && TakeTransition()) || IsPlaying();
}

bool Animator::TakeTransition()
{
    const AssetRef<AnimatorController> controller = controller_;
    if (!controller)
        return false;
    // Time counts on through loops, so a loop counts as ended from its first full cycle on: 1.2
    // lengths is past 1.
    const bool ended = !IsPlaying() || NormalizedTime() >= 1;
    for (const AnimatorController::Transition& transition : controller->Transitions()) {
        const auto& when = transition.when;
        const bool leadsFromHere = transition.from.empty() ? transition.to != state_ : transition.from == state_;
        const bool waits = !ended && (transition.atEnd || !when);
        // The first transition that fits wins, so their order matters.
        if (!leadsFromHere || waits || (when && !when->HoldsFor(GetFloat(when->parameter))))
            continue;
        // Cleared before the new state starts, so that one trigger causes one transition.
        if (when && ParameterNamed(when->parameter).isTrigger)
            ParameterNamed(when->parameter).value = 0;
        return PlayFrom(transition.to, 0);
    }
    return false;
}

} // namespace lorimel
