/*
 * Settles whether the rocket lies across or upright and makes its lines, icon and extra objects
 * agree. `Orient` can run several times during setup and start: a fixed direction gives the same
 * result each time, while a random one keeps the first draw. The launch effect reads the way back
 * from the lines, so it must be played after they are set.
 */
#include "match/pieces/bombs/HorVCrossGrayBomb.h"

#include "engine/core/Random.h"
#include "engine/particles/TrailRenderer.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

constexpr MatchCue kLaunchAcross = MatchCue::Named("HorVCrossGrayBomb.LaunchAcross");
constexpr MatchCue kLaunchUpright = MatchCue::Named("HorVCrossGrayBomb.LaunchUpright");
constexpr float kLaunchSeconds = 2.5f;

} // namespace

void HorVCrossGrayBomb::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    // Stored first, because `Orient` reads it.
    Direction = info["direction"].Direction;
    Orient();
}

void HorVCrossGrayBomb::Orient()
{
    bool horizontal = Direction != kVertical;
    if (Direction == kRandomDirection) {
        // Chance is asked once, so that the rocket does not turn before the player's eyes.
        if (!lines_.sides.empty())
            return;
        // With a probability of 0.3, a draw of 0.25 gives a horizontal rocket and a draw of 0.4 a
        // vertical one.
        horizontal = Random::Value() <= SessionInfo::current->Design().rocketHorizontalProbability;
    }

    lines_.sides = horizontal ? std::vector{Side::Right, Side::Left} : std::vector{Side::Top, Side::Bottom};
    // `icons_` needs both entries: `at` throws when the chosen one is missing.
    IconRenderer->SetSprite(icons_.at(horizontal ? 0 : 1));
    if (HSceneObject_)
        HSceneObject_->SetActive(horizontal);
    if (VSceneObject_)
        VSceneObject_->SetActive(!horizontal);
}

void HorVCrossGrayBomb::PlayDestroyCompleteEffect(const Handle<Slot>& at)
{
    // The name serves only as a switch here: when it is unset or empty there is neither launch nor
    // sound, and its text does not choose the effect.
    if (destroyCompleteEffectName.value_or("").empty())
        return;
    const bool across = std::ranges::count(lines_.sides, Side::Left) > 0;
    if (const Handle<SceneObject> launch = ShowEffect(across ? kLaunchAcross : kLaunchUpright, at, kLaunchSeconds)) {
        for (const Handle<TrailRenderer>& trail :
             launch->GetComponentsInChildren<TrailRenderer>(Search::IncludeInactive))
            trail->Clear();
    }
    kLaunchAcross.PlaySound();
}

} // namespace lorimel
