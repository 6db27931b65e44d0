/*
 * Runs an effect once, from waking its object to killing it; an object without a parent goes into
 * the board's scene folder, if there is a board.
 */
#include "match/pieces/effects/IEffect.h"

#include "match/board/content/ContentAnimator.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/color/SetSpriteColor.h"

namespace lorimel {

void IEffect::Initialize()
{
    animator_ = GetComponent<ContentAnimator>();
}

void IEffect::Play()
{
    // The flag is set as it is read, so the call from OnStart ends here when the maker has already
    // played the effect.
    if (std::exchange(isStarted_, true))
        return;
    Owner().SetActive(true);
    if (!Owner().Parent() && FieldAssistant::main)
        Owner().SetParent(FieldAssistant::main->sceneFolder);
    // This must come before the kill timer: a ParticleEffect has an end time of 0 until it is
    // launched, and would count as complete at once.
    Launch();
    if (killAfterLifetime)
        StartRoutine(KillTimer());
}

void IEffect::Repaint(ItemColor color)
{
    SetSpriteColor::PaintTree(Owner(), color);
}

Routine IEffect::KillTimer()
{
    co_yield Until{[this] { return IsComplete(); }};
    Kill();
}

} // namespace lorimel
