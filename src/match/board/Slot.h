#pragma once

#include "engine/core/OrderedMap.h"
#include "match/board/SlotClaim.h"
#include "match/board/content/IBlock.h"
#include "match/board/content/ICage.h"
#include "match/board/content/IChip.h"
#include "match/board/content/ISlotModifier.h"

#include <typeinfo>

namespace lorimel {

class SetSpriteColor;

/// A cell of the board: a cage over a block over a chip, any of which may be missing, and a list of modifiers.
/// A cell under a big piece shows, changes and passes its hits to the layers of its colonizer, the cell that holds it.
class Slot final : public ILiveContent {
    LORIMEL_DESCRIBE(Slot, ILiveContent, highlight_, gravity)

public:
    using Map = OrderedMap<int2, Handle<Slot>>;
    using Condition = std::function<bool(const Handle<ISlotModifier>&)>;

    /// A direction in which a chip may leave, and the cell that it would reach.
    struct FallingRoute {
        Side side;
        Handle<Slot> target;
    };

    void Initialize() override;

    int X() const { return position.x; }
    int Y() const { return position.y; }

    /// The neighbour; empty where there is none.
    Handle<Slot> Near(Side side) const { return IsNotNull(side) ? nearSlot_.at(static_cast<int>(side)) : nullptr; }
    Handle<Slot> operator[](Side side) const { return Near(side); }
    static Handle<Slot> HasSlot(int2 position);
    static Handle<Slot> HasSlot(int x, int y) { return HasSlot({x, y}); }

    Handle<ICage> Cage() const { return Holder().cage_; }
    Handle<IBlock> Block() const { return Holder().block_; }
    Handle<IChip> Chip() const { return Holder().chip_; }
    /// No cage, block or chip.
    bool IsEmpty() const;

    /// These take the piece from its former cell. What they displace loses its cell, but is not killed.
    void SetCage(Handle<ICage> cage);
    void SetBlock(Handle<IBlock> block);
    void SetChip(Handle<IChip> chip);

    const std::vector<Handle<ISlotModifier>>& Modifiers() const { return modifiers_; }
    void SetModifiers(std::vector<Handle<ISlotModifier>> modifiers) { modifiers_ = std::move(modifiers); }
    /// The first living modifier that passes.
    Handle<ISlotModifier> GetModifier(const Condition& condition) const;
    bool CheckModifier(const Condition& condition) const { return static_cast<bool>(GetModifier(condition)); }

    template <class T>
    Handle<T> GetModifier() const
    {
        return GetModifier([](const Handle<ISlotModifier>& each) { return each.Is<T>(); }).template As<T>();
    }

    const Handle<Slot>& Colonizer() const { return colonizer_; }
    void SetColonizer(const Handle<Slot>& colonizer);
    const std::vector<Handle<Slot>>& Colonies() const { return colonies_; }
    /// Covers the cells that a big piece held here lies over, as far as they exist.
    void Colonize();
    void ClearColonies();

    /// The cage, else the block, else the chip.
    Handle<ISlotContent> GetCurrentContent() const;
    /// The block, the chip and the modifiers; not the cage.
    std::vector<Handle<ISlotContent>> Content() const;
    /// The class of the block, else of the chip; null without either.
    const std::type_info* GetCurrentType() const;
    /// Of the block when there is one, else of the chip; Unknown when that has none.
    ItemColor GetColor() const;

    /// Stores a piece in the layer of its kind. The caller has parented it and set its `slot`.
    void AttachContent(const Handle<ISlotContent>& item);
    void DetachContent(const Handle<ISlotContent>& item);

    /// Hits the cage, else the block, else the modifiers and the chip. Gives the score.
    int Hit(HitReason reason, const Handle<ILiveContent>& from = {});
    void HitAndScore(HitReason reason = HitReason::Unknown, const Handle<ILiveContent>& from = {});

    void OnPress();
    void OnUnpress();
    void Highlight();
    void Unlight();
    void Repaint(ItemColor color);

    /// Whether the cell below is empty, or about to be.
    bool WillFalling() const;
    /// Finds the target of each route, across gaps in the board.
    void CulculateFallingSlot();
    /// Moves the cell's chip as far as it can fall now. False when it stays.
    static bool GravityReaction2(const Handle<Slot>& slot);

    /// Links the cells of `all` once the board has been built.
    static void InitializeAll();
    static void CalculateActiveSlots();
    /// Forgets the board and every hold on it.
    static void ReleaseAll();

    /// Holds that outlast any scope; prefer a SlotClaim. Anyone may release a weak one, and a name releases all that
    /// was forced under it.
    static void occupy(const CellList& cells);
    static void release(const CellList& cells);
    static void forceOccupy(const std::string& lockName, const CellList& cells);
    static void release(const std::string& lockName);

    /// These also see claims.
    static bool IsOccupied(const Handle<Slot>& slot) { return SlotClaim::IsHeld(slot->position); }
    static bool IsWeakOccupied(const Handle<Slot>& slot);
    static bool IsForceOccupy(const Handle<Slot>& slot) { return IsForceOccupy(slot->position); }
    static bool IsForceOccupy(int2 position);

    /// In reading order: the top row first, each from the left.
    static std::vector<Handle<Slot>>& OrderSlot(std::vector<Handle<Slot>>& slots);
    /// Shuffles all but the last.
    static std::vector<Handle<Slot>>& DisruptTheOrder(std::vector<Handle<Slot>>& slots);

    /// Numbers the sprites of a tree, in tree order, from `innerLayer + row * kOrdersPerRow`.
    static void SetRenderOrderLayer(const SceneObject& tree, int row, int innerLayer = 0);
    static constexpr int kOrdersPerRow = 30;

    /// The cells of `allActive` as a list of one's own.
    static std::vector<Handle<Slot>> ActiveSlots();

    /// Every cell in the order of its making, and those of them that are in play.
    static inline Map all;
    static inline Map allActive;
    /// A layer has changed somewhere since the hints were last worked out.
    static inline bool dirty = false;

    int2 position;
    std::vector<FallingRoute> falling{{Side::Bottom, {}}};
    Handle<ContentAnimator> animator;
    bool gravity = true;
    bool isActiveSlot = false;
    bool isPressed = false;

private:
    const Slot& Holder() const { return colonizer_ ? colonizer_->Holder() : *this; }
    Slot& Holder() { return colonizer_ ? colonizer_->Holder() : *this; }

    /// The block, else the chip.
    ISlotContent* Uncaged() const;
    template <class Piece>
    void Store(Handle<Piece> Slot::* layer, const Handle<Piece>& piece);
    void Order(IChip& chip) const;

    /// One move of the chip. Gives its new cell, or null.
    Slot* DropChip();
    Slot* DropBigChip();

    Handle<SetSpriteColor> highlight_;
    std::array<Handle<Slot>, kSideCount> nearSlot_;
    Handle<Slot> colonizer_;
    std::vector<Handle<Slot>> colonies_;

    Handle<ICage> cage_;
    Handle<IBlock> block_;
    Handle<IChip> chip_;
    std::vector<Handle<ISlotModifier>> modifiers_;
};

/// Where the other three cells of a big piece lie, seen from the one that holds it.
inline constexpr std::array kColonySides{Side::Right, Side::Bottom, Side::BottomRight};

} // namespace lorimel
