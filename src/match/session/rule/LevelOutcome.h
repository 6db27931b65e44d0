#pragma once

#include "ui/reward/AddGoodData.h"

namespace lorimel {

/// Settles the account of the current session's level.
class LevelOutcome {
public:
    /// Advances and pays the player, shows the win panel, and quits the session.
    static void GameSuccess();

    /// The last goal is met: the win is the player's from here on, also if the game ends before the win panel.
    static void GoalsMet();

    /// At the start, pays a win whose goals were met in a run that ended before the win panel, once.
    static void SettleInterruptedWin();

    /// The player has declined extra moves.
    static void WinStreakFailCallback();

private:
    /// Gives the number of the level won: the run's in treasure mode; 0 for a win past the main levels.
    static int AdvancePlayer();

    static RewardList PayLevel(int wonLevel);
    static void PayActivities(int wonLevel, RewardList& rewards);
};

} // namespace lorimel
