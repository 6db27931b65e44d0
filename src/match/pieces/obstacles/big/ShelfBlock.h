#pragma once

#include "gamedata/family/MatchCue.h"
#include "match/pieces/obstacles/big/BigBlock.h"
#include "match/pieces/reactions/OncePerMove.h"
#include "match/session/PieceRoles.h"

#include <span>

namespace lorimel {

/// A big block with a row of things on it, its `layerObjects_`. Each hit lifts one out, and that counts for the goal.
class ShelfBlock : public BigBlock, public ICollectedLate {
public:
    void OnChangeLayer(int layer) override;
    Routine Destroying() override;
    Routine PlayEffect(std::function<void(Vec3)> launchIcon) override;
    std::string GetGoalIconName(const std::string& name) const override;
    void OnMoveEnded() { hits_.Reset(); }

protected:
    explicit ShelfBlock(MatchCue lifts) : lifts_(lifts) {}

    /// Shows one thing for each layer. `order` lists them from left to right; without it they stand as they come.
    void LayOut(std::span<const int> order = {});
    /// Takes the hit, at the cost of that thing.
    int Take(int index, ItemColor color, HitReason reason);
    /// The lift of a thing, with its sound, in the middle of the anchor cell and with no thing in it yet.
    Handle<SceneObject> ShowLift() const;

    OncePerMove hits_;

private:
    MatchCue lifts_;
    Handle<SceneObject> taken_;
    ItemColor takenColor_ = ItemColor::Unknown;
    /// Where the last lift ends. The goal's icon sets off from below it.
    Vec3 effectPosition_ = kZero;
};

} // namespace lorimel
