#pragma once

#include "match/session/goals/ILevelGoal.h"

namespace lorimel {

class ISlotContent;

/// Destroy so many pieces of one kind, or all of them.
class CollectionGoal final : public ILevelGoal {
    LORIMEL_DESCRIBE(CollectionGoal, ILevelGoal, target, toDestroyAllTargets, sourceGoal, piecesPerSource)

public:
    void SetInfo(const LevelGoalInfo& info, const SessionInfo& session) override;
    bool IsComplete() const override;
    void ShowValue(TargetCounter& counter) override;

    std::string GetInfo() const override;
    std::string GetProgressInfo(int move) override;
    std::string GetUnfinishedCount() const override;
    std::string GetTotalCount() const override { return std::to_string(totalCount); }

    /// The template of the piece that counts.
    Handle<ISlotContent> target;
    /// The amount is however many lie on the board.
    bool toDestroyAllTargets = false;
    /// For bubbles: the goal of the piles that hold more of them, and how many each pile lets go.
    std::string sourceGoal;
    int piecesPerSource = 9;

    /// Still to collect, asked for, and collected.
    int count = 0;
    int totalCount = 0;
    int collectCount = 0;

private:
    bool Wants(const Slot& slot) const override;
    int AmountIn(const LevelDesign& design, const LevelGoalInfo& info) const override;

    void OnSlotContentPrepareToDestroy(const Handle<ISlotContent>& content);
    void OnPiecesReleased();
    void SendIcon(const Handle<ISlotContent>& content);
    std::string IconNameOf(const ISlotContent& piece) const;
    Routine RefreshAfterHit();

    int CountOnBoard() const;

    /// The move in which it was first reported complete.
    int whenFinish_ = 0;
};

} // namespace lorimel
