#pragma once

#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/bombs/ColorRaid.h"
#include "match/pieces/color/PieceColors.h"

namespace lorimel {

class StrikeEffect;

/// Clears every piece of one colour, by sending a strike to each. Mixed with another bomb, it first turns them into
/// copies of that bomb. This class has no colour of its own: it takes its partner's, or draws one.
class NodeBomb : public BombChip, public IMixable {
    LORIMEL_DESCRIBE(NodeBomb, BombChip, mixingPriority_, rocketEffect_)

public:
    Routine Destroying() override;
    int DestroyReward() const override { return 5; }

    int GetMixingLogicPriority() const override { return mixingPriority_; }
    /// The routine that it gives may outlive the bomb.
    Routine Mixing(Handle<IChip> secondChip, Handle<IChip> clickChip, std::vector<Handle<Slot>> combineSlots) override;

protected:
    /// Between the pieces that it aims at, and between the bombs that it sets off.
    static constexpr float kAimSeconds = 0.07f;
    static constexpr float kDetonationSeconds = 0.35f;
    static constexpr float kWindUpSeconds = 0.3f;

    ColorRaid PlanRaid(const Handle<IChip>& secondChip, const Handle<IChip>& clickChip) const;
    virtual bool IsTarget(const Slot& cell, ItemColor targetColor) const { return cell.GetColor() == targetColor; }

private:
    std::vector<Handle<Slot>> GetTargets(const Handle<IChip>& secondChip, ItemColor targetColor) const;
    static Routine SendStrikes(ColorRaid raid, Handle<StrikeEffect> strikeTemplate, bool timed);

    /// Of two mixable bombs, the one with the higher priority leads.
    int mixingPriority_ = 0;
    Handle<StrikeEffect> rocketEffect_;
};

/// The same with a colour of its own. Only a level can place it.
class ColoredNodeBomb final : public NodeBomb, public ColoredSetup {};

} // namespace lorimel
