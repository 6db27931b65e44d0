#pragma once

#include "engine/core/Checked.h"
#include "engine/core/OrderedMap.h"
#include "engine/object/Handle.h"
#include "match/board/ItemColor.h"
#include "match/board/grid/area.h"

#include <memory>
#include <string>
#include <vector>

namespace lorimel {

class IBooster;
class ILevelGoal;
class IReactionProvider;
class LevelDesign;
class LevelRule;

/// The state of the one level that is being played: its own copy of the design, its rule, goals, score and queued
/// boosters. Making one creates the rule and settles every colour that the design leaves open.
class SessionInfo {
public:
    using ColorMask = OrderedMap<ItemColor, ItemColor>;

    /// The player's answer to the offer of extra moves.
    enum class SelectMoveBooster { Wait, Use, UnUse };

    /// The dog starts to worry, and the bot to hurry, with this many moves left.
    static constexpr int kLastMoves = 5;

    /// Still set after its level has ended, until the next one starts; empty before the first.
    static inline Checked<SessionInfo> current;
    static void MakeCurrent(std::unique_ptr<SessionInfo> session);

    static void RemoveSavedSession();

    explicit SessionInfo(const LevelDesign& levelDesign);
    ~SessionInfo();

    LevelDesign& Design() const { return *design_; }
    const area& ActiveArea() const { return activeArea_; }
    int Level() const;

    /// The colours that the level plays with, in order.
    std::vector<ItemColor> Colors() const;
    /// The colour in which a designed one is played; one beyond the level's colours stays as it is.
    ItemColor Masked(ItemColor designed) const;

    int GetMovesCount() const;
    bool OutOfLimit() const { return GetMovesCount() < 1; }

    /// Spends a move; false when there is none left.
    bool BurnMove();
    void AddMove();

    int GetScore() const { return score_; }
    int GetStarCount() const;
    void AddScorePoint(int count);
    /// Raises no event.
    void ReachTheThiedStar();

    /// Once true it stays true, whatever the goals say later.
    bool IsCompleteTarget();
    /// What the collection goal made from that template still asks for; 0 when the level has no such goal.
    int LevelGoalRemainCollectCount(const std::string& goalName) const;

    void AddReaction(Handle<IReactionProvider> provider) { reactions.push_back(std::move(provider)); }

    /// Empty once the level has been quit.
    Handle<LevelRule> rule;
    std::vector<Handle<ILevelGoal>> goals;
    std::vector<Handle<IReactionProvider>> reactions;

    /// Each colour of the level, mapped to the colour in which it is played.
    ColorMask colorMask;

    /// Booster templates that run as soon as it is the player's turn.
    std::vector<Handle<IBooster>> mBooster;
    /// Those that are held back until the first move has been made.
    std::vector<Handle<IBooster>> mSecondBooster;
    SelectMoveBooster selectMoveBoosterResult = SelectMoveBooster::Wait;

    /// Chips fall only while both are set: the first turn has begun, and the first move has been made.
    bool isPlaying = false;
    bool beginGravity = false;

private:
    void SetMask();
    void Bake();
    void WarnOfLastMoves() const;

    std::unique_ptr<LevelDesign> design_;
    area activeArea_;
    int score_ = 0;
    int starCount_ = 0;
    bool isCompleteTarget_ = false;
};

} // namespace lorimel
