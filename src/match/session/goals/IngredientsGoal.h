#pragma once

#include "match/session/goals/ILevelGoal.h"

namespace lorimel {

class ISlotContent;

/// Bring so many ingredients down to their collectors.
class IngredientsGoal : public ILevelGoal {
public:
    void SetInfo(const LevelGoalInfo& info, const SessionInfo& session) override;
    bool IsComplete() const override { return RemainingCount() < 1; }
    void ShowValue(TargetCounter& counter) override;

    std::string GetInfo() const override;
    std::string GetProgressInfo(int move) override;
    std::string GetUnfinishedCount() const override;
    std::string GetTotalCount() const override { return std::to_string(totalCount_); }

    /// Below zero once more have arrived than were asked for.
    int RemainingCount() const { return totalCount_ - collectCount_; }

protected:
    virtual void OnContentDestroyed(const Handle<ISlotContent>& content);
    /// The big ones fly the goal's icon by its bare name, the small ones its goal-bar form.
    void Collect(const ISlotContent& ingredient, bool iconByNameAlone = false);

private:
    bool Wants(const Slot& slot) const override;

    int totalCount_ = 0;
    int collectCount_ = 0;
};

/// The same for the ingredients of two cells by two.
class BigIngredientsGoal final : public IngredientsGoal {
private:
    void OnContentDestroyed(const Handle<ISlotContent>& content) override;
};

} // namespace lorimel
