/*
 * Switches a chip between closed and open. A closed shell spends a hit on opening, and an open one
 * passes it on to IChip. newOpen_ shields a fresh opening from further matches until OnMoveEnded
 * clears it; if it is not set by then, the shell closes. Changes of state go through SetOpen,
 * which keeps the flag, the two faces and the hinge in step.
 */
#include "match/pieces/obstacles/falling/Shell.h"

#include "engine/animation/clip/Animator.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/obstacles/machines/Hydrant.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kOpens = MatchCue::Named("Shell.Opens");
constexpr MatchCue kPearl = MatchCue::Named("Shell.Pearl");
constexpr float kPearlSeconds = 1.5f;
constexpr int kOpenDirection = 1;

} // namespace

void Shell::Initialize()
{
    IChip::Initialize();
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent&) { OnAdjacentMatch(); });
    // A piece that goes by a plain match, not as a bomb, clears the hydrant's mark, so the next
    // end of a move treats the shell as usual.
    Project::onSlotContentPrepareToDestroy.Add(this, [this](const Handle<ISlotContent>& piece) {
        if (piece->hitReason == HitReason::Matching && !piece->Bomb())
            isHydrantAttack_ = false;
    });
}

void Shell::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    SetOpen(info["direction"].Direction == kOpenDirection);
}

void Shell::OnSetupRandomElementInfo(const Handle<Slot>&, const SlotContent* data)
{
    if (!data || !data->HasParameter("randomElementIndex"))
        return;
    const std::vector<ElementGroup>& pools = LevelDesign::Selected().elementGroups;
    const int index = (*data)["randomElementIndex"].Int();
    // An index outside the pools leaves the shell as it was, and so does a group without layer
    // weights.
    if (index < 0 || index >= std::ssize(pools))
        return;
    const Checked<IGeneratorGroup> drawn = pools[index].GetGeneratorGroup();
    if (const auto* weights = drawn ? dynamic_cast<const EleLayerWeightGroup*>(&*drawn) : nullptr)
        SetOpen(weights->GetLayerWeight() == 1);
}

int Shell::Hit(HitReason reason, const Handle<ILiveContent>& from, bool)
{
    // Worked out before SetOpen changes open_: only the hit that opens the shell can set the mark,
    // and a later hit clears it.
    isHydrantAttack_ = !open_ && from.Is<Hydrant>();
    if (open_)
        return IChip::Hit(reason);
    SetOpen(true);
    // After a booster the flag stays false, so a match may take the shell at once, and the move's
    // end shuts it unless the booster was a hydrant.
    newOpen_ = reason != HitReason::Booster;
    return 0;
}

void Shell::OnAdjacentMatch()
{
    if (open_) {
        if (!newOpen_)
            slot->HitAndScore();
        return;
    }
    // It opens by itself: its cell is not hit, so nothing else there feels the match.
    if (!slot->Cage()) {
        SetOpen(true);
        newOpen_ = true;
    }
}

void Shell::OnMoveEnded()
{
    // The exchange stands last, so the mark is used up only when the shell is on top of its cell.
    // It spares the shell one closing.
    if (!slot || slot->GetCurrentContent() != Handle<ISlotContent>{this} || std::exchange(isHydrantAttack_, false))
        return;
    if (open_ && !newOpen_)
        SetOpen(false);
    newOpen_ = false;
}

// Also when nothing changes: the shell then plays its opening or closing once more.
void Shell::SetOpen(bool open)
{
    open_ = open;
    if (open)
        kOpens.PlaySound();
    openLayers_->SetActive(open);
    closeLayers_->SetActive(!open);
    hinge_->Play(open ? "shellOpen_appear" : "shellOpen_close");
}

Routine Shell::Destroying()
{
    GuardDestroying([this] {
        PlayClip("LayerDown");
        ShowBurst(kPearl, slot, kPearlSeconds);
    });
    co_return;
}

} // namespace lorimel
