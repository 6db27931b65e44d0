/// What a piece can be besides a chip, block, cage or modifier. A piece has a role by deriving from it:
///
///     class Egg final : public IChip, public IColored, public ILayered, public IDestroyable { ... };
#pragma once

#include "engine/routine/Routine.h"
#include "match/board/ItemColor.h"

#include <vector>

namespace lorimel {

class IChip;
class ILevelGoal;
class LevelDesign;
class Slot;
struct SlotContent;
struct SlotSettings;

/// Hits take it apart one layer at a time.
class ILayered {
public:
    virtual ~ILayered() = default;

    /// The most layers that it can have.
    virtual int GetLayerCount() const = 0;
    virtual int Layer() const { return layer_; }
    virtual void SetLayer(int layer) { layer_ = layer; }
    /// After a hit that left `layer` layers, one at least.
    virtual void OnChangeLayer(int layer) = 0;
    virtual int DestroyLayerReward() const = 0;

protected:
    int layer_ = 1;
};

/// Only these are destroyed by hits. `ISlotContent::IsDestroying` tells whether that has begun.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    /// The piece's last animation. It keeps its cell until this ends.
    virtual Routine Destroying() = 0;
    virtual int DestroyReward() const = 0;
};

class IColored {
public:
    virtual ~IColored() = default;

    virtual ItemColor GetColor() const { return color_; }
    /// Changes the colour but not the look; `ISlotContent::Repaint` does both.
    virtual void SetColor(ItemColor color) { color_ = color; }

protected:
    ItemColor color_ = ItemColor::Unknown;
};

/// Covers two cells by two, and is held by the top left one.
class IBigSize {
public:
    virtual ~IBigSize() = default;

    virtual int GetSize() const { return 2; }
};

/// Sets its own drawing order.
class ISortingLayer {
public:
    virtual ~ISortingLayer() = default;

    virtual void sortingLayer(int row) = 0;
};

/// A bomb that combines with another.
class IMixable {
public:
    virtual ~IMixable() = default;

    virtual int GetMixingLogicPriority() const = 0;
    virtual Routine Mixing(Handle<IChip> secondChip, Handle<IChip> clickChip,
                           std::vector<Handle<Slot>> combineSlots) = 0;
};

class IBomb {
public:
    virtual ~IBomb() = default;

    virtual void Explode() = 0;
    virtual std::vector<Handle<Slot>> GetExplodeScope() = 0;
};

/// Counts only for some goals.
class IGoalExclusive {
public:
    virtual ~IGoalExclusive() = default;

    virtual bool IsCompatibleWithGoal(const Handle<ILevelGoal>& goal) const = 0;
};

/// What a fresh cell may be given by default. The only chip with this role is the plain one.
class IDefaultSlotContent {
public:
    virtual ~IDefaultSlotContent() = default;

    virtual bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const = 0;
};

/// Wants to hear that it has been placed. Building the board calls only the second; a piece that arrives later gets
/// the first, and then the second if the level has a record of it.
class INeedToBeSetup {
public:
    virtual ~INeedToBeSetup() = default;

    virtual void OnSetup(const Handle<Slot>& slot) {}
    virtual void OnSetupByContentInfo(const Handle<Slot>& slot, const SlotContent& info) {}
};

/// Reads more from the record of the random cell that drew it. `data` is null for a generated piece.
class ISetRandomElementData {
public:
    virtual ~ISetRandomElementData() = default;

    virtual void OnSetupRandomElementInfo(const Handle<Slot>& slot, const SlotContent* data) = 0;
};

} // namespace lorimel
