/*
 * Keeps a separate tally for each wanted colour and lowers it when the board announces that a
 * plain chip is about to go. The tally changes at once, while the counter of that colour follows
 * when its icon lands or, if none can fly, immediately. Counters are matched to tallies by their
 * colour, so one goal can serve several of them. SetInfo builds the tallies that all the progress
 * reports read.
 */
#include "match/session/goals/ColorCollectionGoal.h"

#include "engine/object/Scene.h"
#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/TargetCounter.h"

namespace lorimel {
namespace {

/// Each parameter holds a colour and its amount.
std::vector<LevelParameter> ColorParameters(const LevelGoalInfo& info)
{
    // With an amount of 2 in targetColorCount, the parameters read are count_0 and count_1.
    std::vector<LevelParameter> parameters;
    for (int i = 0; i < info[ColorCollectionGoal::TargetColorCount_parameter].Int(); ++i)
        parameters.push_back(info[fmt::format(ColorCollectionGoal::collectionSize_parameter, i)]);
    return parameters;
}

} // namespace

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& info, const SessionInfo& session)
{
    ILevelGoal::SetInfo(info, session);
    // Tallies from an earlier record must not survive, or their colours would still be asked for.
    targets_.clear();
    // The session may map a colour to another, and the tally is kept under the mapped one, which
    // is what the chips are compared with.
    for (const LevelParameter& wanted : ColorParameters(info))
        targets_[session.Masked(wanted.ItemColor)] = {.remaining = wanted.Int(), .total = wanted.Int()};
    Project::onSlotContentPrepareToDestroy.Add(this, &ColorCollectionGoal::OnSlotContentPrepareToDestroy);
}

bool ColorCollectionGoal::IsComplete() const
{
    // Without any targets this is true.
    return std::ranges::none_of(targets_, [](const auto& entry) { return entry.second.remaining > 0; });
}

int ColorCollectionGoal::Remaining(ItemColor color) const
{
    const Checked<const Target> target = targets_.Find(color);
    // A colour that the goal does not ask for gives 0, the same as a finished one, so callers need
    // a single test for both.
    return target ? target->remaining : 0;
}

ILevelGoal::Counters ColorCollectionGoal::GetCurrentCounters(bool isTarget)
{
    Counters counters;
    for (auto& [color, target] : targets_) {
        counters.push_back(MakeColorCounter(color));
        // Every colour remembers its own landing place, so icons of different colours fly to
        // different counters.
        if (isTarget)
            Nominate(target.counter, counters.back());
    }
    return counters;
}

ILevelGoal::Counters ColorCollectionGoal::GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                                                             PreviewType type)
{
    Counters counters;
    if (type == PreviewType::Current) {
        // Passing false keeps these preview counters from becoming places where icons land.
        counters = GetCurrentCounters(false);
        for (const Handle<TargetCounter>& counter : counters)
            ShowValue(*counter);
        return counters;
    }

    // The other previews read the record alone and need no tallies, so a template that never ran
    // SetInfo can serve them.
    for (const LevelParameter& wanted : ColorParameters(info)) {
        if (wanted.Int() < 1)
            continue;
        counters.push_back(MakeColorCounter(wanted.ItemColor));
        if (type == PreviewType::Target)
            counters.back()->ShowValue(wanted.Int());
        else
            counters.back()->Complete();
    }
    return counters;
}

void ColorCollectionGoal::ShowValue(TargetCounter& counter)
{
    // The counter's colour selects the tally, so SetColor has to come before this.
    ShowRemaining(counter, Remaining(counter.GetColor()));
}

std::string ColorCollectionGoal::GetInfo() const
{
    std::vector<std::string> entries;
    for (const auto& [color, target] : targets_)
        entries.push_back(fmt::format(R"("{}":{})", EnumName(color), target.remaining));
    // Red with 3 left and Blue with none gives {"Red":3,"Blue":0}.
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::string ColorCollectionGoal::GetProgressInfo(int move)
{
    std::vector<std::string> entries;
    for (auto& [color, target] : targets_) {
        // Only the first report after the colour is done sets the move; later reports repeat it.
        // The count is what was collected: a total of 12 with 5 left gives 7.
        if (target.remaining == 0 && target.usedMove == 0)
            target.usedMove = move;
        entries.push_back(fmt::format(R"({{"color":{},"count":{},"move":{}}})", EnumName(color),
                                      target.total - target.remaining, target.usedMove > 0 ? target.usedMove : move));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

std::string ColorCollectionGoal::GetUnfinishedCount() const
{
    // Once all colours are done a single 0 stands for them; before that each has its own place, as
    // in 0|4.
    return IsComplete() ? "0" : Join(&Target::remaining);
}

std::string ColorCollectionGoal::GetTotalCount() const
{
    return Join(&Target::total);
}

std::string ColorCollectionGoal::Join(int Target::* amount) const
{
    // The member pointer chooses which amount is listed, in the map's order: 5, 0 and 3 become
    // 5|0|3.
    std::vector<int> amounts;
    for (const auto& [color, target] : targets_)
        amounts.push_back(target.*amount);
    return fmt::format("{}", fmt::join(amounts, "|"));
}

bool ColorCollectionGoal::Wants(const Slot& slot) const
{
    // The cell needs a physical colour that is still wanted, and top content that can be
    // destroyed.
    return IsPhysicalColor(slot.GetColor()) && Remaining(slot.GetColor()) > 0 &&
           slot.GetCurrentContent()->Destroyable();
}

void ColorCollectionGoal::OnSlotContentPrepareToDestroy(const Handle<ISlotContent>& content)
{
    // A chip that is merely replaced by another does not count as collected.
    if (content->hitReason == HitReason::Replace || !content.Is<SimpleChip>())
        return;
    const ItemColor color = content->Colored()->GetColor();
    if (Remaining(color) < 1)
        return;

    // The check above has shown that this colour has a tally, so at() finds it.
    Target& target = targets_.at(color);
    // Lowered before PrepareFlight, which may redraw the counters at once. On the last chip the
    // goal is complete from here on, though its counter still shows 1 until the icon lands.
    --target.remaining;
    Credit(*content);
    if (const Handle<CollectionEffect> icon = PrepareFlight(content->Owner().Position(), target.counter)) {
        // The icon is dressed before Play starts it.
        icon->SetItem(content, color);
        icon->Repaint(color);
        icon->Play();
    }
}

Handle<TargetCounter> ColorCollectionGoal::MakeColorCounter(ItemColor color)
{
    const Handle<TargetCounter> counter = MakeCounter(goalInfo.goalId);
    counter->SetColor(color);
    return counter;
}

} // namespace lorimel
