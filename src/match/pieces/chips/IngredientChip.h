#pragma once

#include "match/pieces/chips/FramedChip.h"

namespace lorimel {

/// Cannot be destroyed where it stands: the player brings it down to a collector cell.
class IngredientChip : public FramedChip, public IDestroyable {
public:
    /// Whether the editor marks the cell as a source of ingredients.
    static bool IsTagVisible(const SlotSettings& slot);

    /// With `ancestor`, it is collected wherever it is.
    int Hit(HitReason reason, const Handle<ILiveContent>& from = {}, bool ancestor = false) override;
    void OnLand(float speed) override;
    void OnRest() override;

    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

    /// Whether nothing but other ingredients lies between it and a collector.
    virtual bool willBeCollected() const;

protected:
    static bool IsCollector(const Handle<Slot>& cell);

    /// A cell on which an ingredient could end up, were it to fall from `cell` as far as it can.
    static Handle<Slot> NextSlot(Handle<Slot> cell);

    virtual bool IsOnCollector() const { return IsCollector(slot); }
};

} // namespace lorimel
