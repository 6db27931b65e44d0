#pragma once

#include "match/board/content/ILiveContent.h"
#include "match/board/level/LevelGoalInfo.h"

#include <string>
#include <vector>

namespace lorimel {

class CollectionEffect;
class ISlotContent;
class LevelDesign;
class SessionInfo;
class Slot;
class TargetCounter;

/// What a preview counter shows: the amount asked for, a tick, or the state of the running level.
enum class PreviewType { Target, Complete, Current };
LORIMEL_ENUM(PreviewType, Target, Complete, Current)

/// Something that the player must do to win. A goal counts what the board announces at once, but its counters learn
/// of it only when the icon that it sends has arrived.
class ILevelGoal : public ILiveContent {
    LORIMEL_DESCRIBE(ILevelGoal, ILiveContent, counter_, collectionEffect_)

public:
    using Counters = std::vector<Handle<TargetCounter>>;

    static constexpr char postfix[] = "Goal";
    static constexpr char targetCount_parameter[] = "count";

    /// A goal class's name for people: "Color Collection".
    static std::string GetName(const std::type_info& goalClass);

    /// Reads the level's record, and starts to count.
    virtual void SetInfo(const LevelGoalInfo& info, const SessionInfo& session) { goalInfo = info; }

    virtual bool IsComplete() const = 0;
    virtual bool IsFailed() const { return false; }

    /// New counters, for the caller to place and subscribe. Icons fly to the first that were made with `isTarget`,
    /// for as long as those exist.
    virtual Counters GetCurrentCounters(bool isTarget);

    /// New counters that never change. Except for `Current`, a goal's template will do.
    virtual Counters GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info, PreviewType type);

    void SubsribeToUpdate(Handle<TargetCounter> counter) { counters_.push_back(std::move(counter)); }
    /// Refreshes the subscribed counters that are not complete yet.
    void Control();
    void ForceUpdateCounters() { Control(); }
    virtual void ShowValue(TargetCounter& counter) = 0;

    /// Texts for the analytics record.
    virtual std::string GetInfo() const { return {}; }
    virtual std::string GetProgressInfo(int move) { return {}; }
    virtual std::string GetUnfinishedCount() const { return {}; }
    virtual std::string GetTotalCount() const { return {}; }

    /// What clearing the cell is worth to this goal, for the move chooser.
    float GetAssess(const Slot& slot, bool endStep) const;

    LevelGoalInfo goalInfo;

protected:
    /// Whether clearing the cell brings the goal nearer.
    virtual bool Wants(const Slot& slot) const = 0;
    /// What the goal asks for in that level.
    virtual int AmountIn(const LevelDesign& design, const LevelGoalInfo& info) const;

    /// A piece has counted for the goal: that makes the move a valid one, and a bomb's hit a useful one.
    static void Credit(const ISlotContent& piece);

    /// The progress of a goal that collects one element, as analytics takes it.
    std::string ProgressText(int collected, int move) const;

    /// The counter that shows the element `goalId`.
    Handle<TargetCounter> MakeCounter(int goalId);
    /// Shows what is left or the tick, at which the dog smiles unless told otherwise.
    static void ShowRemaining(TargetCounter& counter, int remaining, bool smile = true);
    /// Lets `counter` be where icons fly to, unless `target` is still in use.
    static void Nominate(Handle<TargetCounter>& target, const Handle<TargetCounter>& counter);

    /// An icon that is ready to be dressed and played, and refreshes the counters on its arrival. When there is
    /// nothing to fly, or nowhere to fly to, it refreshes them now and gives nothing.
    Handle<CollectionEffect> PrepareFlight(Vec3 from, const Handle<TargetCounter>& to);
    /// The same to `targetCounter_`, with a sprite of the match atlas.
    /// `nameAlone` for a big piece, whose icon goes by its name without the prefix.
    void FlyIcon(Vec3 from, const std::string& iconName, bool nameAlone = false);

    /// The templates of the counter, and of the flying icon, which may be left out.
    Handle<TargetCounter> counter_;
    Handle<CollectionEffect> collectionEffect_;

    Handle<TargetCounter> targetCounter_;

private:
    Counters counters_;
};

} // namespace lorimel
