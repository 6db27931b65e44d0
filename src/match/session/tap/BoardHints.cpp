/*
 * Derives the board's hints from its groups and bombs, and takes them back again. ShowHelpers
 * rebuilds the list of moves that ShowBestMove later picks from, so the largest group is as fresh
 * as the last rebuild. Chips that wear a picture and pieces that stir are remembered in marked_
 * and biggestMove_, since the groups may have changed by the time the hint must come off.
 */
#include "match/session/tap/BoardHints.h"

#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/color/SpriteHelper.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/tap/PowerUpTable.h"
#include "match/session/tap/TapGroups.h"

namespace lorimel {
namespace {

/// Without a sprite the chip gets its own face back.
void ShowHelper(const ISlotContent& chip, const AssetRef<Sprite>& sprite)
{
    for (const Handle<SpriteHelper>& helper : chip.Owner().GetComponentsInChildren<SpriteHelper>())
        helper->SetTeture(sprite);
}

/// Those that a mix has scattered go off by themselves, and take no part in chains.
Handle<IChip> CommonBombIn(const Handle<Slot>& slot)
{
    const Handle<IChip> chip = slot && ShowsBomb(*slot) ? slot->Chip() : nullptr;
    return chip && chip->generateType == ISlotContent::GenerateType::Common ? chip : nullptr;
}

} // namespace

void BoardHints::ShowHelpers(const PowerUpTable& powerUps)
{
    // Mark only appends to marked_, so the old pictures come off first; a chip that has dropped
    // out of its group would otherwise keep its picture.
    HideHelpers();
    moves_.clear();
    for (const SlotGroup& group : FindMoves()) {
        Pieces& pieces = moves_.emplace_back();
        for (const Handle<Slot>& slot : group)
            pieces.push_back(slot->GetCurrentContent());
        if (const Checked<const Combination> powerUp = powerUps.For(pieces.size()))
            Mark(pieces, *powerUp);
    }
    CheckIsChainEffect();
}

void BoardHints::Mark(const Pieces& group, const Combination& powerUp)
{
    for (const Handle<ISlotContent>& piece : group) {
        // The picture depends on the chip's colour; a colour without a face in the row leaves the
        // chip unmarked.
        const auto face = std::ranges::find(powerUp.helper, piece->Colored()->GetColor(), &SpriteInfo::color);
        if (piece.Is<SimpleChip>() && face != powerUp.helper.end()) {
            ShowHelper(*piece, face->sprite);
            marked_.push_back(piece);
        }
    }
}

void BoardHints::HideHelpers()
{
    for (const Handle<ISlotContent>& chip : std::exchange(marked_, {})) {
        if (chip)
            ShowHelper(*chip, nullptr);
    }
}

void BoardHints::ShowBestMove()
{
    if (moves_.empty())
        return;
    // A copy, so that HideBestMove still reaches these pieces after ShowHelpers has rebuilt
    // moves_. Of groups equal in size the first found is taken.
    biggestMove_ = *std::ranges::max_element(moves_, {}, &Pieces::size);
    for (const Handle<ISlotContent>& piece : biggestMove_) {
        if (piece)
            piece->ShowCanClickTip();
    }
}

void BoardHints::HideBestMove()
{
    for (const Handle<ISlotContent>& piece : std::exchange(biggestMove_, {})) {
        if (piece)
            piece->HideCanClickTip();
    }
}

void BoardHints::CheckIsChainEffect()
{
    if (SessionInfo::current->rule->GetMode() == PlayingMode::Bonus)
        return;
    for (const auto& [position, slot] : Slot::allActive) {
        const Handle<IChip> bomb = CommonBombIn(slot);
        if (!bomb)
            continue;
        // One common bomb on a straight side is enough. A null neighbour counts as none, because
        // CommonBombIn tests the slot first.
        const bool chained =
            std::ranges::any_of(kStraightSides, [&](Side side) { return CommonBombIn(slot->Near(side)) != nullptr; });
        if (!chained)
            bomb->ClearBombChainEffect();
        else if (!bomb->IsHasBombChainEffect())
            bomb->AddBombChainEffect();
    }
}

} // namespace lorimel
