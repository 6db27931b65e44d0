/*
 * Answers each match beside it and each hit by choosing a random free cell and flying a bubble
 * there. The number left and the cells already aimed at are static, so the blocks of a level draw
 * on one store. When the last bubble is spent an event goes out, and the blocks that subscribed
 * show their sleeping face.
 */
#include "match/pieces/obstacles/machines/BubbleFishTriggerChip.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventBusManager.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/kit/Chance.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/obstacles/covers/Bubble.h"
#include "match/pieces/reactions/AdjacentMatch.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

namespace {

constexpr int kBubblesWithoutGoal = 10;
constexpr int kMirroredDirection = 2;
/// Its arms hang over the cells around it.
constexpr int kRaisedRows = 3;
constexpr int kFlyingOrder = 1000;
constexpr Seconds kDrawsBreath{0.3};
constexpr float kFlightSeconds = 1.1f;

} // namespace

void BubbleFishTriggerChip::Initialize()
{
    IBlock::Initialize();
    const auto goal = SessionInfo::current->Design().GetGoalInfo("BubbleGoal");
    // Assigned, not added: with a goal of 30 and two blocks, the second sets 30 again and the
    // level still has 30 in all.
    bubbleCount = goal ? (*goal)["count"].Int() : kBubblesWithoutGoal;
    bubbleTarget.clear();
    ListenForAdjacentMatches(*this, WhenCaged::Listen, [this](ISlotContent&) { GenerateBubble(); });
    EventBusManager::Subscribe(EventManagerType::BubbleFishDie, this, &BubbleFishTriggerChip::FishDie);
}

void BubbleFishTriggerChip::Setup(const Handle<Slot>& target, const SlotContent& content)
{
    IBlock::Setup(target, content);
    OnSetup(target);
}

void BubbleFishTriggerChip::OnSetup(const Handle<Slot>&)
{
    Owner().SetLocalScale(Vec3{Direction == kMirroredDirection ? -1 : 1, 1, 1});
}

int BubbleFishTriggerChip::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    hitReason = reason;
    GenerateBubble();
    // The hit does not go on to IBlock, and the answer is 1 even when there are no bubbles left.
    return 1;
}

void BubbleFishTriggerChip::sortingLayer(int row)
{
    Slot::SetRenderOrderLayer(Owner(), row + kRaisedRows);
}

void BubbleFishTriggerChip::GenerateBubble()
{
    if (bubbleCount < 1)
        return;
    std::vector<Handle<Slot>> candidates = Slot::ActiveSlots();
    std::erase_if(candidates, [](const Handle<Slot>& cell) {
        // Cells with a bubble still on its way are left out too, so two shots in the air cannot
        // share a target.
        return cell->Block() || cell->GetModifier<Bubble>() || std::ranges::count(bubbleTarget, cell) > 0;
    });
    const Handle<Slot> target = GetRandom(candidates);
    // Leaving before the count goes down means that a board without a free cell costs no bubble.
    if (!target)
        return;
    // Fires before the last bubble sets off: at a count of 1 the sleeping face comes on first, and
    // the shot still follows.
    if (--bubbleCount < 1)
        EventBusManager::Fire(EventManagerType::BubbleFishDie);
    bubbleTarget.push_back(target);
    StartRoutine(ShootBubble(target));
}

Routine BubbleFishTriggerChip::ShootBubble(Handle<Slot> slotTarget)
{
    blowing_->SetActive(true);
    co_yield kDrawsBreath;

    // It has no cell, so it takes no part in play.
    const Handle<Bubble> flying = Content::Emit<Bubble>(Content::GetTemplateName<Bubble>());
    flying->Owner().SetParent(slot->OwnerHandle());
    flying->Owner().ResetLocalPose();
    for (const Handle<SpriteRenderer>& sprite :
         flying->Owner().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->SetSortingOrder(kFlyingOrder);
    co_yield Tweens::Move(flying, slotTarget->Owner().Position(), kFlightSeconds);

    blowing_->SetActive(false);
    // The target is released and covered with no wait between, so another shot cannot choose it in
    // the gap. The bubble that flew was only for show and is killed.
    std::erase(bubbleTarget, slotTarget);
    FieldAssistant::main->Add<Bubble>(slotTarget);
    flying->Kill();
}

void BubbleFishTriggerChip::FishDie()
{
    asleep_->SetActive(true);
}

} // namespace lorimel
