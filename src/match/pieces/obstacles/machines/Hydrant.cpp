/*
 * Gathers destroyed chips of its own colour and, when it has enough, sprays the lines to its left,
 * above it and to its right. OnContentDestroyed starts a routine for each chip, which sends a
 * drop, waits for it to land and counts it; the routine that fills the count goes on to fire.
 * These routines share the count, the number of drops in flight and alreadyFire_, so they look at
 * them again after the wait.
 */
#include "match/pieces/obstacles/machines/Hydrant.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/object/Scene.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/level/SlotContent.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/color/SetSpriteColor.h"
#include "match/pieces/effects/Burst.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/rule/Settling.h"

namespace lorimel {

namespace {

struct Jet {
    Side side;
    MatchCue cue;
};

/// In the order of the nozzles, and of the bits of the level's "layer".
constexpr std::array kJets{Jet{Side::Left, MatchCue::Named("Hydrant.LeftJet")},
                           Jet{Side::Top, MatchCue::Named("Hydrant.TopJet")},
                           Jet{Side::Right, MatchCue::Named("Hydrant.RightJet")}};
constexpr MatchCue kSpraySound = MatchCue::Named("Hydrant.SpraySound");
constexpr MatchCue kFillSound = MatchCue::Named("Hydrant.FillSound");
constexpr MatchCue kDrop = MatchCue::Named("Hydrant.Drop");

constexpr float kDropFlightSeconds = 0.6f;
constexpr float kDropShrinkSeconds = 0.3f;
constexpr float kLeastDip = 0.5f;
constexpr float kMostDip = 1;
// Measured from the start of the flight: the drop lands at 0.6 and is shrinking until 0.9 when it
// is counted.
constexpr Seconds kDropArrives{0.8};
constexpr float kJetSeconds = 2.5f;
constexpr Seconds kBetweenHits{0.02};
constexpr Seconds kAfterSpray{0.1};
constexpr int kRaisedRows = 2;

} // namespace

void Hydrant::sortingLayer(int row)
{
    Slot::SetRenderOrderLayer(Owner(), row + kRaisedRows);
}

void Hydrant::Initialize()
{
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(this, &Hydrant::OnContentDestroyed);
}

void Hydrant::OnKill()
{
    IBlock::OnKill();
    // Both the subscription and the waiting routines work on this object, so neither may outlive
    // it on the board.
    Project::onSlotContentPrepareToDestroy.RemoveAll(this);
    StopAllRoutines();
}

void Hydrant::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    Repaint(this, info["color"].ItemColor);
    // At least 1, as ShowProgress divides by it.
    totalCollectCount_ = std::max(1, info["CollectCount"].Int());
    // Each bit opens one nozzle: 5 is binary 101, which opens the left and the right and leaves
    // the top shut.
    for (std::size_t i = 0; i < kJets.size(); ++i)
        nozzles_.at(i)->SetActive((info["layer"].Int() >> i & 1) != 0);
}

bool Hydrant::IsPrepareFire() const
{
    // Drops in the air count as well: with 8 of 10 collected and 2 in flight the answer is already
    // true.
    return alreadyFire_ || currentCollectCount_ + dropsInFlight_ >= totalCollectCount_;
}

void Hydrant::OnContentDestroyed(const Handle<ISlotContent>& content)
{
    const Handle<LevelRule>& rule = SessionInfo::current->rule;
    // While alreadyFire_ is set, which lasts until the dying pieces are gone, chips do not count,
    // so a spray does not fill the hydrant for the next one.
    if (alreadyFire_ || !rule || rule->GetMode() == PlayingMode::Bonus || content->hitReason == HitReason::Replace)
        return;
    if (content.Is<SimpleChip>() && PieceColor(*content) == color_)
        StartRoutine(PlayCollectEffect(content->Owner().Position()));
}

Routine Hydrant::PlayCollectEffect(Vec3 from)
{
    ++dropsInFlight_;
    FlyDrop(from);
    co_yield kDropArrives;
    --dropsInFlight_;
    // Drops may land close together. With 9 of 10 held, the first makes it 10 and goes on to fire,
    // and the next ends here.
    if (alreadyFire_ || currentCollectCount_ >= totalCollectCount_)
        co_return;

    ++currentCollectCount_;
    ShowProgress();
    if (currentCollectCount_ < totalCollectCount_)
        co_return;

    // The count stays full during this wait, which keeps late drops out. alreadyFire_ must be set
    // before the count returns to zero, or those drops would start a new filling.
    co_yield Settling::WaitForLockers();
    alreadyFire_ = true;
    const ScopeExit settled{[this] { alreadyFire_ = false; }};
    currentCollectCount_ = 0;
    ShowProgress();
    co_yield Fire();
    co_yield Settling::WaitForDyingPieces();
}

void Hydrant::FlyDrop(Vec3 from)
{
    const Handle<SceneObject> drop = ShowEffect(kDrop, slot, kDropFlightSeconds + kDropShrinkSeconds);
    if (!drop)
        return;
    drop->SetPosition(from);
    SetSpriteColor::PaintTree(*drop, color_);
    const Vec3 dip{Random::Range(kLeastDip, kMostDip), Random::Range(kLeastDip, kMostDip), 0};
    // The path first swings down and to the left by 0.5 to 1 on each axis, then runs to the
    // hydrant.
    Sequence{}
        .Then(Tweens::FollowPath(drop, {from - dip, Owner().Position()}, kDropFlightSeconds, PathType::CatmullRom))
        .Then(Tweens::Scale(drop, 0, kDropShrinkSeconds));
}

void Hydrant::ShowProgress()
{
    kFillSound.PlaySound();
    // Without the casts the integer division would give 0 until the bar is full; 3 of 12 should
    // show as 0.25.
    const float fill = static_cast<float>(currentCollectCount_) / static_cast<float>(totalCollectCount_);
    progressBar_->SetLocalScale(Vec3{1, fill, 1});
}

Routine Hydrant::Fire()
{
    const Handle<LevelRule> rule = SessionInfo::current->rule;
    if (!rule)
        co_return;
    rule->matching = true;
    // Runs when Fire ends and puts the rule back into matching mode. The handle is tested again
    // because the spray takes time and the rule may be gone by then.
    const ScopeExit sprayed{[rule] {
        if (!rule)
            return;
        rule->SetMode(PlayingMode::Matching);
        rule->matching = false;
    }};

    std::array<std::vector<Handle<Slot>>, kJets.size()> lines;
    // The lines of all the jets go into one claim before the first hit, since the hits are spread
    // over time. A shut nozzle leaves its line empty, and so gets neither effect nor hits.
    SlotClaim claim;
    for (std::size_t i = 0; i < kJets.size(); ++i) {
        if (nozzles_[i]->ActiveSelf())
            lines[i] = LineOf(kJets[i].side);
        claim.Add(lines[i]);
    }

    kSpraySound.PlaySound();
    for (std::size_t i = 0; i < kJets.size(); ++i) {
        if (!lines[i].empty())
            ShowEffect(kJets[i].cue, slot, kJetSeconds);
        for (const Handle<Slot>& cell : lines[i]) {
            // A cell that has left the board since costs no time.
            if (!cell || !cell->isActiveSlot)
                continue;
            co_yield kBetweenHits;
            cell->HitAndScore(HitReason::Booster, this);
        }
    }
    co_yield kAfterSpray;
}

std::vector<Handle<Slot>> Hydrant::LineOf(Side side) const
{
    std::vector<Handle<Slot>> line;
    // Starts one step away, so the hydrant's own cell is left out. Gaps and inactive cells are
    // passed over without ending the line, which runs to the edge of the active area.
    for (int2 at = slot->position + side; SessionInfo::current->ActiveArea().IsItInclude(at); at = at + side) {
        if (const Handle<Slot> cell = Slot::HasSlot(at); cell && cell->isActiveSlot)
            line.push_back(cell);
    }
    return line;
}

} // namespace lorimel
