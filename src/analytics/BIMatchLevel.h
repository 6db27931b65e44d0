/// Reports one played level. The session and the level panels fill `Info` as it runs, and commit once at its end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lorimel {

struct MatchLevelRecord {
    static constexpr std::size_t kGoals = 4;

    int levelId = 0;
    int levelMode = 0;
    int levelDifficulty = 0;
    int levelTime = 0;
    /// The moves that the level grants.
    int levelMove = 0;
    /// The first goals and the progress of each, in goal order.
    std::array<std::string, kGoals> levelTargets;
    std::array<std::string, kGoals> targetResults;
    /// How often this level has been entered.
    int enterTime = 0;
    /// "ENTER", "RETRY" or "DEADLOCK".
    std::string enterMode;
    /// Milliseconds since 1970.
    std::int64_t levelStartTime = 0;
    std::int64_t levelEndTime = 0;
    /// "PASS", "FAIL", "Quit" or "DEADLOCK".
    std::string levelResult;
    int playerMove = 0;
    /// The stars won.
    int cash = 0;
    int coin = 0;

    int boostRocket = 0;
    int boostBomb = 0;
    int bootsDisco = 0;
    int boostHammer = 0;
    int boostTrolley = 0;
    int boostRake = 0;
    int boostTnt = 0;
    int boostPlayOn = 0;

    /// The bombs made by matches.
    int matchRocket = 0;
    int matchBomb = 0;
    int matchDisco = 0;
    /// Taps on a bomb, and cells hit by bombs.
    int totalBoostUsed = 0;
    int totalBoostEffect = 0;
    int totalBoostTarget = 0;
    int shuffleTime = 0;
    int invalidMatch = 0;

    /// Played as part of the treasure run.
    bool isChallenge = false;
    int winStreakBoost = 0;
    /// The one-time pass was running.
    bool isOneTimeEvent = false;
};

class BIMatchLevel {
public:
    /// Sends `Info` and empties it.
    static void Commit();
    static void ResetInfo() { Info = {}; }

    static inline MatchLevelRecord Info;
};

} // namespace lorimel
