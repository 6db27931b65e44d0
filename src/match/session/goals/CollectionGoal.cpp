/*
 * Counts destroyed pieces that equal a template, either up to a fixed amount or until none is left
 * on the board. Board events drive it: an announced piece changes the tallies at once, then an
 * icon flies to the counter, and its arrival makes Control redraw what is left. Without an icon or
 * a counter, a short routine redraws instead. SetInfo must run first, since it fills the tallies
 * and subscribes to the events.
 */
#include "match/session/goals/CollectionGoal.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/Content.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/pieces/obstacles/covers/Bubble.h"
#include "match/session/PieceRoles.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/GoalIcon.h"
#include "match/session/goals/TargetCounter.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

constexpr int kBorrowsTriggerIcon = 36;
constexpr const char* kTriggerIcon = "TriggerCollectionEffect";

} // namespace

void CollectionGoal::SetInfo(const LevelGoalInfo& info, const SessionInfo& session)
{
    // The base call stores goalInfo, which the icon test below reads.
    ILevelGoal::SetInfo(info, session);
    count = info[targetCount_parameter].Int();
    totalCount = count;
    collectCount = 0;
    // The goal of element 36, when its template flies nothing, flies the toaster's icon.
    if (!collectionEffect_ && goalInfo.goalId == kBorrowsTriggerIcon)
        collectionEffect_ =
            Content::GetTemplate<CollectionEffect>(kTriggerIcon, Content::ContentType::CollectionEffect);
    Project::onSlotContentPrepareToDestroy.Add(this, &CollectionGoal::OnSlotContentPrepareToDestroy);
    // A piece that appears can raise the number left, so the counters are redrawn then too.
    Project::onSlotContentIncreate.Add(this, &CollectionGoal::Control);
    if (!sourceGoal.empty())
        Project::OnISlotContentDestroy.Add(this, [this](const auto&) { OnPiecesReleased(); });
}

bool CollectionGoal::IsComplete() const
{
    // With toDestroyAllTargets the board itself is asked, so the result does not wait for a
    // counter to be redrawn.
    return (toDestroyAllTargets ? CountOnBoard() : count) < 1;
}

void CollectionGoal::ShowValue(TargetCounter& counter)
{
    // Pieces that others still hold are not on the board, so such a goal keeps its own count.
    if (toDestroyAllTargets && sourceGoal.empty())
        count = CountOnBoard();
    if (count < 1)
        Project::OnSingleTargetReached.Raise(target);
    // Of all the pieces, only the bubbles make the dog smile.
    ShowRemaining(counter, count, target.Is<Bubble>());
}

std::string CollectionGoal::GetInfo() const
{
    // Doubled braces print as single ones: element 36 with 5 left gives {36:5}.
    return fmt::format("{{{}:{}}}", goalInfo.goalId, count);
}

std::string CollectionGoal::GetProgressInfo(int move)
{
    // The finishing move is fixed by the first report after the total is reached. If that report
    // comes in move 7, a report in move 9 still says 7.
    if (collectCount >= totalCount && whenFinish_ == 0)
        whenFinish_ = move;
    return ProgressText(collectCount, whenFinish_ > 0 ? whenFinish_ : move);
}

std::string CollectionGoal::GetUnfinishedCount() const
{
    return std::to_string(IsComplete() ? 0 : totalCount - collectCount);
}

bool CollectionGoal::Wants(const Slot& slot) const
{
    const Handle<ISlotContent> top = slot.GetCurrentContent();
    // The target may lie in any layer of the cell, but it is the top content that has to be
    // destroyable.
    return top && top->Destroyable() &&
           std::ranges::any_of(slot.Content(), [this](const auto& piece) { return target->EqualContent(piece); });
}

int CollectionGoal::AmountIn(const LevelDesign& design, const LevelGoalInfo& info) const
{
    // A design can be counted cell by cell only when the goal wants whatever lies there; otherwise
    // the amount comes from the level's record.
    if (!toDestroyAllTargets || !sourceGoal.empty())
        return ILevelGoal::AmountIn(design, info);
    return static_cast<int>(std::ranges::count_if(
        design.slots, [this](const SlotSettings& cell) { return cell.HasContent(target->Owner().Name()); }));
}

void CollectionGoal::OnSlotContentPrepareToDestroy(const Handle<ISlotContent>& content)
{
    // A fixed amount stops counting at zero. An all-pieces goal goes on, since further pieces may
    // turn up.
    if ((!toDestroyAllTargets && count < 1) || !target->EqualContent(content))
        return;
    // The tallies change before the icon is sent, because sending may lead straight to a redraw.
    --count;
    ++collectCount;
    Credit(*content);
    SendIcon(content);
}

void CollectionGoal::SendIcon(const Handle<ISlotContent>& content)
{
    // Taken now as a fallback: the callback below may run when the piece's handle is already
    // empty.
    const std::string iconName = IconNameOf(*content);
    if (collectionEffect_ && !targetCounter_)
        DebugUtil::LogWarning("collect effect  colorCounters is null");
    if (!collectionEffect_ || !targetCounter_) {
        StartRoutine(RefreshAfterHit());
    } else if (const Handle<ICollectedLate> late = content.As<ICollectedLate>()) {
        // Named as it sets off: a crate shows the bottle that it lost last.
        StartRoutine(late->PlayEffect(
            [this, content, iconName](Vec3 from) { FlyIcon(from, content ? IconNameOf(*content) : iconName); }));
    } else {
        FlyIcon(content->GoalIconStart(), iconName, content->IsBig());
    }
}

std::string CollectionGoal::IconNameOf(const ISlotContent& piece) const
{
    // The piece receives the icon name that the element table holds for this goal, and answers
    // with the name to use.
    return piece.GetGoalIconName(GoalIconNameOf(goalInfo.goalId));
}

Routine CollectionGoal::RefreshAfterHit()
{
    // The piece is announced before it starts to die, and until then would still be counted as on the board.
    if (toDestroyAllTargets)
        co_yield EndOfFrame{};
    Control();
}

void CollectionGoal::OnPiecesReleased()
{
    // Starting from a fresh board count keeps repeated events from adding up. With 4 pieces on the
    // board, 2 sources left and 9 pieces in each, the count becomes 4 + 9 * 2 = 22.
    if (toDestroyAllTargets)
        count = CountOnBoard();
    else if (count < 1)
        return;
    count += piecesPerSource * std::max(SessionInfo::current->LevelGoalRemainCollectCount(sourceGoal), 0);
    Control();
}

int CollectionGoal::CountOnBoard() const
{
    // Pieces that are already being destroyed are left out, which is why RefreshAfterHit waits for
    // the end of the frame.
    return ILiveContent::Count<ISlotContent>([](const auto& piece) { return !piece->IsDestroying(); }, target);
}

} // namespace lorimel
