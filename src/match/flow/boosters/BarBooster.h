#pragma once

#include "gamedata/inventory/GoodId.h"
#include "match/flow/boosters/IMultipleUseBooster.h"

#include <array>

namespace lorimel {

class MatchCue;

/// One of the four boosters of the bar. It is paid for when its target is accepted, and never when it is called off.
class BarBooster : public IMultipleUseBooster {
public:
    /// The levels whose guides introduce them.
    static constexpr int kGloveLevel = 10;
    static constexpr int kAnchorLevel = 13;
    static constexpr int kCannonLevel = 17;
    static constexpr int kBombLevel = 20;
    static constexpr std::array kGuidedLevels{kGloveLevel, kAnchorLevel, kCannonLevel, kBombLevel};

    Routine Logic() final;

protected:
    BarBooster(GoodId goods, int guidedLevel) : goods_{goods}, guidedLevel_{guidedLevel} {}

    /// Anything coloured or destroyable, except a bomb.
    bool IsTarget(const Slot& slot) const override;
    /// What it does to `slot_`.
    virtual Routine Act() = 0;

    /// The cue's effect under the chosen cell, at a world point. Empty when there is none; nothing may wait for it.
    Handle<SceneObject> ShowEffectAt(MatchCue cue, Vec3 position, float seconds) const;
    void Strike(const Handle<Slot>& slot);

private:
    GoodId goods_;
    int guidedLevel_;
};

} // namespace lorimel
