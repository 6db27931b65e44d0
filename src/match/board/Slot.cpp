// A cell's layers, and what reaches its pieces through it.

#include "match/board/Slot.h"

#include "analytics/BIMatchLevel.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/Project.h"
#include "match/board/content/ContentAnimator.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/ScoreEffect.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

// A cage's sprites start six numbers into the band of their row: in row 2 at 66, where a block or
// plain chip starts at 60.
constexpr int kCageInnerLayer = 6;
/// Bombs and the like overhang their cell, so they are drawn as if they stood higher.
constexpr int kProminentChipRows = 2;
// Lifts modifiers ten rows: one in row 2 is numbered from (2 + 10) * 30 = 360, past a plain chip
// in row 11, which starts at 330.
constexpr int kModifierRows = 10;

// Walks depth first with one shared counter, so an object's own sprites lie under those of its
// children, and later children over earlier ones. Components that are not sprites use up no
// number.
void NumberSprites(const SceneObject& object, int& order)
{
    for (Component* component : object.ComponentView()) {
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component))
            sprite->SetSortingOrder(order++);
    }
    for (const SceneObject* child : object.ChildView())
        NumberSprites(*child, order);
}

} // namespace

void Slot::Initialize()
{
    animator = GetComponent<ContentAnimator>();
    if (const Handle<BoxCollider2D> tapArea = GetComponent<BoxCollider2D>())
        tapArea->SetSize(Vec2{Project::slot_offset});
}

// Asks the holder, so a cell under a big piece counts as filled. Modifiers do not count.
bool Slot::IsEmpty() const
{
    const Slot& holder = Holder();
    return !holder.chip_ && !holder.block_ && !holder.cage_;
}

// Keeps both ends of the link in step: the layer points to the piece, and the piece's `slot` back
// to the cell. An empty piece just clears the layer. The setters take their handle by value
// because the former cell's layer is emptied here; DropChip passes that very field.
template <class Piece>
void Slot::Store(Handle<Piece> Slot::* layer, const Handle<Piece>& piece)
{
    dirty = true;
    // A former piece that has already moved on to another cell keeps its new `slot`.
    if (const Handle<Piece>& former = this->*layer; former && former->slot == this)
        former->slot = nullptr;
    if (piece && piece->slot && (*piece->slot).*layer == piece)
        (*piece->slot).*layer = nullptr;
    this->*layer = piece;
    if (!piece)
        return;
    piece->slot = this;
    if (piece->Owner().Parent() != OwnerHandle())
        piece->Owner().SetParent(OwnerHandle());
}

void Slot::SetChip(Handle<IChip> chip)
{
    Holder().Store(&Slot::chip_, chip);
    if (chip)
        Holder().Order(*chip);
}

// Works on the holder's layers, as the other two setters do. The block is stored first; if it
// cannot contain a chip, the chip beneath it is then let go.
void Slot::SetBlock(Handle<IBlock> block)
{
    Holder().Store(&Slot::block_, block);
    if (!block)
        return;
    if (!block->CanItContainChip())
        SetChip({});
    SetRenderOrderLayer(block->Owner(), Holder().Y());
}

void Slot::SetCage(Handle<ICage> cage)
{
    Holder().Store(&Slot::cage_, cage);
    if (!cage)
        return;
    // Such a cage leaves nothing under it, neither chip nor block.
    if (!cage->CanItContainChip()) {
        SetChip({});
        SetBlock({});
    }
    SetRenderOrderLayer(cage->Owner(), Holder().Y(), kCageInnerLayer);
}

// A plain chip in row 3 is numbered from 90, a prominent one from (3 + 2) * 30 = 150. The chain
// layer is refreshed last, once the chip's sprites have their numbers.
void Slot::Order(IChip& chip) const
{
    const bool prominent =
        chip.Bomb() || chip.IsBig() || dynamic_cast<IMixable*>(&chip) || dynamic_cast<IGoalExclusive*>(&chip);
    SetRenderOrderLayer(chip.Owner(), Y() + (prominent ? kProminentChipRows : 0));
    chip.RefreshChainLayer();
}

// Row 4 with inner layer 6 starts at 6 + 4 * 30 = 126. A tree of more than 30 sprites runs on into
// the numbers of the next row.
void Slot::SetRenderOrderLayer(const SceneObject& tree, int row, int innerLayer)
{
    int order = innerLayer + row * kOrdersPerRow;
    NumberSprites(tree, order);
}

// The first kind that matches decides, in the order chip, block, cage, modifier. A chip goes
// straight into this cell's layer without Store, which is why the caller must have linked it
// beforehand. A piece with a sorting layer of its own is told its row instead of, or for a block
// after, the usual numbering.
void Slot::AttachContent(const Handle<ISlotContent>& item)
{
    dirty = true;
    const Handle<ISortingLayer> selfOrdering = item.As<ISortingLayer>();
    if (const auto chip = item.As<IChip>()) {
        chip_ = chip;
        if (selfOrdering)
            selfOrdering->sortingLayer(Y());
        else
            Order(*chip);
    } else if (const auto block = item.As<IBlock>()) {
        SetBlock(block);
        if (selfOrdering)
            selfOrdering->sortingLayer(Y());
    } else if (const auto cage = item.As<ICage>()) {
        SetCage(cage);
    } else if (const auto modifier = item.As<ISlotModifier>()) {
        // Empty handles have to go first, since the loop below dereferences each one.
        std::erase(modifiers_, nullptr);
        // A modifier attached twice is kept once, so that a hit reaches it once.
        if (std::ranges::find(modifiers_, modifier) == modifiers_.end())
            modifiers_.push_back(modifier);
        for (const Handle<ISlotModifier>& each : modifiers_)
            SetRenderOrderLayer(each->Owner(), Y() + kModifierRows);
    }
}

void Slot::DetachContent(const Handle<ISlotContent>& item)
{
    if (!item)
        return;
    // The item may be a field of the very piece that is let go.
    const Handle<ISlotContent> piece = item;
    if (piece == chip_)
        SetChip({});
    else if (piece == block_)
        SetBlock({});
    else
        std::erase(modifiers_, piece);
    // The covered cells send everything to this one, and must be freed before they can hold pieces
    // of their own.
    if (piece->IsBig())
        ClearColonies();
}

// The list may contain empty handles between two attachments, so a condition is called with living
// modifiers only.
Handle<ISlotModifier> Slot::GetModifier(const Condition& condition) const
{
    const auto found = std::ranges::find_if(modifiers_, [&](const auto& each) { return each && condition(each); });
    return found == modifiers_.end() ? nullptr : *found;
}

// Links both ways, so that ClearColonies can find this cell again. Repeated calls add no second
// entry.
void Slot::SetColonizer(const Handle<Slot>& colonizer)
{
    colonizer_ = colonizer;
    if (colonizer && std::ranges::find(colonizer->colonies_, Handle{this}) == colonizer->colonies_.end())
        colonizer->colonies_.emplace_back(this);
}

// A piece held at (3, 5) covers (4, 5), (3, 4) and (4, 4).
void Slot::Colonize()
{
    for (const Side side : kColonySides) {
        if (const Handle<Slot> colony = HasSlot(position + side))
            colony->SetColonizer(this);
    }
}

void Slot::ClearColonies()
{
    for (const Handle<Slot>& colony : std::exchange(colonies_, {})) {
        if (colony)
            colony->colonizer_ = nullptr;
    }
}

ISlotContent* Slot::Uncaged() const
{
    const Slot& holder = Holder();
    return holder.block_ ? static_cast<ISlotContent*>(holder.block_.Get()) : holder.chip_.Get();
}

Handle<ISlotContent> Slot::GetCurrentContent() const
{
    return Holder().cage_ ? Holder().cage_.Get() : Uncaged();
}

// Block and chip come from the holder, the modifiers from this cell itself.
std::vector<Handle<ISlotContent>> Slot::Content() const
{
    std::vector<Handle<ISlotContent>> pieces{Block(), Chip()};
    pieces.insert(pieces.end(), modifiers_.begin(), modifiers_.end());
    std::erase(pieces, nullptr);
    return pieces;
}

// Gives the dynamic class of the piece. The type_info lives as long as the program, so the pointer
// may outlast the piece.
const std::type_info* Slot::GetCurrentType() const
{
    const ISlotContent* piece = Uncaged();
    return piece ? &typeid(*piece) : nullptr;
}

ItemColor Slot::GetColor() const
{
    const ISlotContent* piece = Uncaged();
    return piece && piece->Colored() ? piece->Colored()->GetColor() : ItemColor::Unknown;
}

// A covered cell forwards the hit before its own activity is looked at, so the holder's state
// decides. After that the first layer to take the hit shields those below it, and a cage that is
// already being destroyed still absorbs it, for a score of 0.
int Slot::Hit(HitReason reason, const Handle<ILiveContent>& from)
{
    if (colonizer_)
        return colonizer_->Hit(reason, from);
    if (!isActiveSlot)
        return 0;
    if (reason == HitReason::BombExplosion && SessionInfo::current && SessionInfo::current->rule)
        ++BIMatchLevel::Info.totalBoostEffect;
    // Comes before the layers are hit, so the piece that was pressed is still there to be told.
    OnUnpress();

    if (cage_)
        return cage_->willbeDestroyed ? 0 : cage_->Hit(reason, from, false);
    if (block_)
        return block_->Hit(reason, from, false);
    int score = 0;
    // Loops over a copy, because a modifier may detach itself when hit and so change the list.
    for (const Handle<ISlotModifier>& modifier : std::vector{modifiers_})
        score += modifier ? modifier->Hit(reason, from, false) : 0;
    return score + (chip_ ? chip_->Hit(reason, from, false) : 0);
}

void Slot::HitAndScore(HitReason reason, const Handle<ILiveContent>& from)
{
    const int score = Hit(reason, from);
    ScoreEffect::ShowScore(Owner().Position(), score, GetColor(), 1);
}

// The flag turns on even when no piece is there, and a repeated press does not reach the piece
// again.
void Slot::OnPress()
{
    if (!std::exchange(isPressed, true) && Uncaged())
        Uncaged()->OnPress();
}

// Does nothing unless the cell was pressed, so Hit can call it every time.
void Slot::OnUnpress()
{
    if (std::exchange(isPressed, false) && Uncaged())
        Uncaged()->OnUnpress();
}

void Slot::Highlight()
{
    // For a piece without a physical colour the highlight keeps the colour it had; the clip plays
    // either way.
    if (highlight_ && IsPhysicalColor(GetColor()))
        highlight_->SetColor(GetColor(), false);
    if (animator)
        animator->Play("Highlight");
}

void Slot::Unlight()
{
    if (animator)
        animator->Play("Unlight");
}

void Slot::Repaint(ItemColor color)
{
    if (IsColored(color) && Uncaged())
        ISlotContent::Repaint(Uncaged(), color);
}

} // namespace lorimel
