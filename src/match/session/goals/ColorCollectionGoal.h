#pragma once

#include "engine/core/OrderedMap.h"
#include "match/session/goals/ILevelGoal.h"

namespace lorimel {

class ISlotContent;

/// Collect plain chips of several colours, each with a counter of its own.
class ColorCollectionGoal final : public ILevelGoal {
public:
    static constexpr char TargetColorCount_parameter[] = "targetColorCount";
    /// The parameters that each hold a colour and its amount.
    static constexpr char collectionSize_parameter[] = "count_{0}";

    void SetInfo(const LevelGoalInfo& info, const SessionInfo& session) override;
    bool IsComplete() const override;

    Counters GetCurrentCounters(bool isTarget) override;
    Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info, PreviewType type) override;
    void ShowValue(TargetCounter& counter) override;

    std::string GetInfo() const override;
    std::string GetProgressInfo(int move) override;
    std::string GetUnfinishedCount() const override;
    std::string GetTotalCount() const override;

    /// The chips of that colour that are still to collect.
    int Remaining(ItemColor color) const;

private:
    struct Target {
        int remaining = 0;
        int total = 0;
        /// The move in which it was first reported done.
        int usedMove = 0;
        Handle<TargetCounter> counter;
    };

    bool Wants(const Slot& slot) const override;

    void OnSlotContentPrepareToDestroy(const Handle<ISlotContent>& content);
    Handle<TargetCounter> MakeColorCounter(ItemColor color);
    /// One amount of each colour, with bars between them.
    std::string Join(int Target::* amount) const;

    OrderedMap<ItemColor, Target> targets_;
};

} // namespace lorimel
