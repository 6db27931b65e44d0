#pragma once

#include "engine/core/Math.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "framework/singleton/CommonSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace lorimel {

class IBomb;
class SceneObject;

/// What is noted about one attempt at a level, and forgotten before the next.
struct LevelAttempt {
    /// The boosters picked on the start panel: the template's name by goods id.
    std::map<int, std::string> FrontBoosters;

    /// The stars and coins that the player had before the reward.
    int CacheUserBanknode = 0;
    int CacheUserCoin = 0;
    /// The stars and coins that the win pays.
    int cash = 0;
    int LevelClearReward = 0;
    /// Moves added to the next level's budget, once.
    int ExtraMove = 0;
    /// The coins of `flyCompleteCoins`.
    int completeCount = 0;

    /// The player watched a video for this level, and is spared the interstitial after it.
    bool watchVideoRewardStep = false;
    /// The shop row last offered on failing, and how often the player has played on.
    int retrySelectBooster = 0;
    int retryReliveCount = 0;

    /// Moves that brought no goal any nearer.
    unsigned invalidMatchStep = 0;
    int lastMoveCount = 0;
    /// The move in progress has not yet counted for a goal.
    bool isInvialeMove = true;
    /// A booster of the bar is selected, and has not run yet.
    bool isUseBooster = false;

    /// The bombs on the board, summed over every change of the move count.
    int rocketCount = 0;
    int bombCount = 0;
    int discoCount = 0;

    // The other columns of `ResultString`.
    int passFinish = 0;
    int leftStep = 0;
    int totalGoals = 0;
    std::string goalTotalCount;
    std::string lefttargets;
    std::string left5targets;
};

/// The scratch record of the level being played, and the coins that its leftover bombs and moves turn into.
class LevelHelper final : public CommonSingleton<LevelHelper>, public LevelAttempt {
public:
    LevelHelper() { cash = 1; }

    /// Starts a new attempt. The fields below carry over.
    void Reset();
    /// A goal has counted a piece. That makes the move a valid one, unless a booster did it.
    void checkInvialeMove();

    /// The bombs in play, oldest first.
    std::vector<Handle<IBomb>> FindPowerups() const;
    bool haveLeftBomb() const { return !FindPowerups().empty(); }
    /// The leftmost in the highest row.
    static Handle<IBomb> FindTopPowerups(const std::vector<Handle<IBomb>>& powerUps);

    /// Pays at once for the bombs and moves left, when the player skips the bonus.
    void CalculateAwardCoin();
    /// Sets off the bombs one by one, with a coin flying from each to that world point. `haveLeftBomb` pays for each
    /// here; otherwise the bombs pay for themselves. On a skip it yields `PlayingMode::YouWin` and ends.
    Routine CollapseAllPowerups(Vec3 coinPoint, bool haveLeftBomb);
    /// Flies the level's base reward, coin by coin, from that object to the bonus counter.
    Routine flyCompleteCoins(Handle<SceneObject> startObj);

    /// One line of comma-separated figures about the attempt.
    std::string ResultString() const;

    /// How often in a row the level has been retried.
    int retryCount = 0;
    /// What the piggy bank held before this level.
    int CachePiggyBankCoin = 0;
    int runLevel = 0;
};

} // namespace lorimel
