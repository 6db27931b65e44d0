#pragma once

#include "match/board/content/IBlock.h"

namespace lorimel {

/// An octopus that stays for good, and blows a bubble onto a free cell for every chip matched beside it and every
/// blast. All the octopuses of a level share as many bubbles as its bubble goal asks for.
class BubbleFishTriggerChip final : public IBlock, public INeedToBeSetup, public ISortingLayer {
    LORIMEL_DESCRIBE(BubbleFishTriggerChip, IBlock, blowing_, asleep_)

public:
    void Initialize() override;
    void Setup(const Handle<Slot>& target, const SlotContent& content) override;
    void OnSetup(const Handle<Slot>& cell) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    bool CanItContainChip() const override { return false; }
    void sortingLayer(int row) override;

private:
    void GenerateBubble();
    Routine ShootBubble(Handle<Slot> slotTarget);
    void FishDie();

    static inline int bubbleCount = 0;
    /// The cells that bubbles are on their way to.
    static inline std::vector<Handle<Slot>> bubbleTarget;

    /// Faces laid over its usual one.
    Handle<SceneObject> blowing_;
    Handle<SceneObject> asleep_;
};

} // namespace lorimel
