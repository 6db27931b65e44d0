/*
 * Plans a raid on one colour, sends a strike to each target, then hits whatever the strikes have
 * left. The plan is made while both bombs still exist, and from then on the work uses only copies
 * and handles held by the raid. Going off alone is treated as a mix without a partner, so both
 * cases share one path.
 */
#include "match/pieces/bombs/NodeBomb.h"

#include "match/board/content/ContentAnimator.h"
#include "match/board/scene/Content.h"
#include "match/pieces/strikes/StrikeEffect.h"

namespace lorimel {
namespace {

constexpr int kBonusCoins = 2;
constexpr float kLastStrikeSeconds = 1.1f;

ItemColor ColorOfChip(const ISlotContent* chip)
{
    return chip && chip->Colored() ? chip->Colored()->GetColor() : ItemColor::Unknown;
}

// The callback keeps its own share of the raid, since a strike lands later. With a partner
// template it only converts the chip, and the hit is left to the last loop of `SendStrikes`.
void SendStrike(const std::shared_ptr<const ColorRaid>& raid, const Handle<StrikeEffect>& strikeTemplate,
                const Handle<Slot>& cell)
{
    const Handle<StrikeEffect> strike = Content::Emit(strikeTemplate);
    strike->Owner().SetPosition(raid->anchor->Owner().Position());
    strike->Repaint(raid->color);
    strike->SetTarget(cell->OwnerHandle());
    strike->onReach.Add([raid, cell] {
        if (raid->bombReference)
            raid->EmitBomb(cell);
        else
            cell->HitAndScore();
    });
    strike->Play();
}

} // namespace

Routine NodeBomb::Destroying()
{
    PayBonus(kBonusCoins);
    // `Mixing` is virtual, so a subclass that replaces it changes the lone explosion too.
    co_yield Mixing({}, {}, {});
    co_yield While{[this] { return animator && animator->IsPlaying(); }};
}

// Not a coroutine itself: it reads the bomb's members now and returns a static routine that does
// not need the bomb. A bomb set off by another's explosion runs without any of the waits.
Routine NodeBomb::Mixing(Handle<IChip> secondChip, Handle<IChip> clickChip, std::vector<Handle<Slot>>)
{
    PlayClip("Destroying");
    ColorRaid raid = PlanRaid(secondChip, clickChip);
    Slot::OrderSlot(raid.targets);
    return SendStrikes(std::move(raid), rocketEffect_, hitReason != HitReason::BombExplosion);
}

ColorRaid NodeBomb::PlanRaid(const Handle<IChip>& secondChip, const Handle<IChip>& clickChip) const
{
    ColorRaid raid;
    const ItemColor own = ColorOfChip(this);
    // Its own colour wins if it is a physical one; otherwise the partner's is passed to
    // `SettledColor`, which may be Unknown when there is no partner.
    raid.color = SettledColor(IsPhysicalColor(own) ? own : ColorOfChip(secondChip.Get()));
    raid.anchor = secondChip && clickChip ? clickChip->slot : slot;
    raid.targets = GetTargets(secondChip, raid.color);
    // A partner that is no bomb lends only its colour, and its targets are hit instead of
    // converted.
    if (secondChip && secondChip->Bomb() && secondChip->Original())
        raid.bombReference = secondChip->Original()->GetComponent<IChip>();
    return raid;
}

std::vector<Handle<Slot>> NodeBomb::GetTargets(const Handle<IChip>& secondChip, ItemColor targetColor) const
{
    // With another `NodeBomb` colour no longer matters: each active cell whose content can be
    // destroyed is taken, except the two bombs' own.
    const bool takesAll = secondChip.Is<NodeBomb>();
    std::vector<Handle<Slot>> targets = Slot::ActiveSlots();
    std::erase_if(targets, [&](const Handle<Slot>& cell) {
        if (cell == slot || (secondChip && cell == secondChip->slot))
            return true;
        return takesAll ? !cell->GetCurrentContent().Is<IDestroyable>() : !IsTarget(*cell, targetColor);
    });
    return targets;
}

Routine NodeBomb::SendStrikes(ColorRaid raid, Handle<StrikeEffect> strikeTemplate, bool timed)
{
    // Strikes may land after this routine has ended, so they share a copy of the raid instead of
    // pointing into its frame.
    const auto shared = std::make_shared<const ColorRaid>(raid);
    // Held, or chips that fell into the cells of the first targets would be hit in their place.
    const SlotClaim claim{raid.targets};
    if (timed)
        co_yield Seconds{kWindUpSeconds};
    // With 10 live targets the timed course lasts 0.3 + 10 × 0.07 + 1.1 = 2.1 seconds before the
    // last loop begins.
    for (const Handle<Slot>& cell : raid.targets) {
        if (!ColorRaid::HasLiveChip(cell))
            continue;
        SendStrike(shared, strikeTemplate, cell);
        if (timed)
            co_yield Seconds{kAimSeconds};
    }
    if (timed)
        co_yield Seconds{kLastStrikeSeconds};

    // Sets off the converted bombs one after another, and reaches targets that got no strike
    // because they hold no chip. Chips that are already being destroyed are passed over, so they
    // are not hit twice.
    for (const Handle<Slot>& cell : raid.targets) {
        if (cell->Chip() && cell->Chip()->IsDestroying())
            continue;
        cell->HitAndScore(HitReason::Matching);
        if (timed && raid.bombReference && cell->Chip())
            co_yield Seconds{kDetonationSeconds};
    }
}

} // namespace lorimel
