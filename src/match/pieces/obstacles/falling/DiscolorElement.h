#pragma once

#include "match/board/content/IChip.h"
#include "match/board/generation/DiscolorElementExtension.h"
#include "match/pieces/PieceRoles.h"
#include "match/pieces/reactions/Reaction.h"

namespace lorimel {

/// A chameleon. A match of its present colour beside it takes it, as does any blast; after each move it turns to the
/// next colour of the level's list, or to one drawn by weight.
class DiscolorElement final : public IChip,
                              public IColored,
                              public IDestroyable,
                              public INeedToBeSetup,
                              public IGeneratedWithProbability {
public:
    void Initialize() override;
    void OnSetup(const Handle<Slot>& cell) override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    std::string GetGoalIconName(const std::string& name) const override;
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

    /// Begins the change to its next colour. False when it has none, or sits in a cage.
    bool ElementDiscolor();

private:
    /// Unknown without a source of colours.
    ItemColor NextColor();
    Routine PlayChangeColorEffect(ItemColor discolor);

    DiscolorElementExtension discolorData_;
    /// Its place in the list of colours.
    std::size_t index_ = 0;
    RoutineHandle change_;
};

class DiscolorElementReaction final : public Reaction {
public:
    Routine React() override;
};

} // namespace lorimel
