/*
 * Carries a piece from its placing to its death. Setup ties it to a cell, and Hit takes off a
 * layer or starts DestroyRoutine, which announces the end, waits for the last animation, frees the
 * cell and kills the piece. The flag destroying_ keeps both from acting twice. Roles, found once
 * by casting, decide which of these steps apply.
 */
#include "match/board/content/ISlotContent.h"

#include "engine/render/SpriteRenderer.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/content/GravityLock.h"
#include "match/board/content/IChipModifier.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/session/LevelRule.h"

namespace lorimel {
namespace {

constexpr const char* kHintClip = "ChipColor";

} // namespace

void ISlotContent::Initialize()
{
    IconRenderer = Owner().Find<SpriteRenderer>("Icon");
    animator = GetComponent<ContentAnimator>();
}

void ISlotContent::OnKill()
{
    // A piece killed in the middle of its destruction must not leave its entry behind, since the
    // level waits for these.
    std::erase(gravityLockers, Handle<ILiveContent>{this});
}

void ISlotContent::Setup(const Handle<Slot>& target, const SlotContent&)
{
    Owner().SetParent(target->OwnerHandle(), Keep::LocalPose);
    Owner().SetLocalPosition(kZero);
    Owner().SetLocalScale(1);
    slot = target;
    target->AttachContent(this);
}

int ISlotContent::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    if (!IsActiveContent() || (Destroyable() && destroying_))
        return 0;
    hitReason = reason;

    // From layer 3 a hit leaves 2 and returns the layer's reward. From layer 1 it leaves 0 and
    // goes on to the destruction below.
    if (const Checked<ILayered> layered = Layered()) {
        layered->SetLayer(layered->Layer() - 1);
        if (layered->Layer() > 0) {
            layered->OnChangeLayer(layered->Layer());
            return layered->DestroyLayerReward();
        }
    }

    // Raised before the role is checked, so listeners also hear of pieces that cannot be
    // destroyed.
    Project::onSlotContentPrepareToDestroy.Raise(this);
    if (!Destroyable())
        return 0;
    willbeDestroyed = true;
    StartRoutine(DestroyRoutine());
    return Destroyable()->DestroyReward();
}

Routine ISlotContent::DestroyRoutine()
{
    // The routine is public and can be started without Hit, so it guards against a second run
    // itself.
    if (!Destroyable() || destroying_)
        co_return;
    if (slot)
        slot->OnUnpress();
    // Set before the event, so that a listener that hits this piece again gets 0.
    destroying_ = true;
    Project::onChipCrush.Raise();
    OnStartDestroying();
    co_yield NextFrame{};

    {
        // Held through the announcement and the animation, and released at the end of the block,
        // before the piece leaves its cell.
        const GravityLock lock{this};
        // Whatever goes wrong in a listener or an animation, the piece must leave its cell.
        if (!Guard([this] { AnnounceDestroyed(); })) {
            // The second field is for a stack trace, which the engine does not keep.
            LevelRule::MatchLog("ISlotContent._Destroying Error:{0},{1}", Faults::LastMessage(), "");
        }
        try {
            co_yield Destroyable()->Destroying();
        } catch (...) {
            // Reported and not passed on, so that the steps below still free the cell.
            Faults::ReportCurrent();
        }
    }

    OnEndDestroying();
    if (slot)
        slot->DetachContent(this);
    Kill();
}

void ISlotContent::AnnounceDestroyed()
{
    if (destroyCompleteEffectName)
        PlayDestroyCompleteEffect(slot);
    Project::onSlotContentDestroyed.Raise(this);
}

void ISlotContent::ShowCanClickTip()
{
    PlayClip(kHintClip);
}

void ISlotContent::HideCanClickTip()
{
    if (animator && animator->IsPlaying(kHintClip))
        animator->Stop(kHintClip);
}

void ISlotContent::PlayClip(const std::string& name)
{
    if (animator)
        animator->Play(name);
}

bool ISlotContent::IsActiveContent() const
{
    return slot && slot->isActiveSlot;
}

void ISlotContent::SetChipModifier(const Handle<IChipModifier>& cover)
{
    chipModifier_ = cover;
    if (cover)
        cover->slotContent = this;
}

void ISlotContent::Repaint(const Handle<ISlotContent>& coloredObject, ItemColor color)
{
    if (!coloredObject->Colored())
        return;
    coloredObject->Colored()->SetColor(color);
    // Inactive sprites are painted too, so that they have the right colour when they are switched
    // on later.
    for (const auto& sprite : coloredObject->Owner().GetComponentsInChildren<SetSpriteColor>(Search::IncludeInactive))
        sprite->SetColor(color, false);
}

// The casts run on the first question and the answer is kept. The pointers lead into this same
// object, so they last as long as it does. Asking from a base constructor would store the roles of
// a half-built piece.
const ISlotContent::RoleSet& ISlotContent::FindRoles() const
{
    auto* self = const_cast<ISlotContent*>(this);
    return roles_.emplace(RoleSet{
        .layered = dynamic_cast<ILayered*>(self),
        .destroyable = dynamic_cast<IDestroyable*>(self),
        .colored = dynamic_cast<IColored*>(self),
        .bomb = dynamic_cast<IBomb*>(self),
        .big = dynamic_cast<IBigSize*>(self) != nullptr,
    });
}

} // namespace lorimel
