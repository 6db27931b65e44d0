#pragma once

#include "engine/object/Component.h"
#include "match/session/DogAnimation.h"

namespace lorimel {

class SkeletonPlayer;

/// Biscuit, who watches the level from under the left bar. He idles until an event gives him a mood; after a passing
/// one he takes on whichever suits the state of the level.
class DogController final : public Component {
private:
    void OnStart() override;

    void DogAnimationChange(DogAnimation mood);
    void StartIdling();
    Routine PlayIdleAnim();
    Routine React(DogAnimation mood);
    void SettleDown();

    /// False when he has no such clip.
    bool Play(DogAnimation mood, bool loop);
    bool IsShowing(DogAnimation mood) const;
    float Duration() const;

    Handle<SkeletonPlayer> dogSkeleton_;
    /// The idle loop, or a passing mood.
    RoutineHandle routine_;
};

} // namespace lorimel
