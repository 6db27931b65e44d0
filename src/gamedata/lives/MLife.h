/// The rules and stored times of lives. Times are whole seconds of `SystemClock`.
#pragma once

#include "gamedata/inventory/AubrellPosData.h"

namespace lorimel {

class MLife {
public:
    static constexpr int LifeMaxCount = 5;

    /// The seconds in which one life comes back, from the game table.
    static int LifeRecoverTime();

    /// When the wait for the next life began. A new player's begins on first asking.
    static int CountDownTime();
    static void SetCountDownTime(int time);

    static int InfiniteLifeStartTime();
    static void SetInfiniteLifeStartTime(int time);
    static int InfiniteLifeTimeSpan();
    static void SetInfiniteLifeTimeSpan(int seconds);

    static bool InfiniteLife();
    /// 0 when no period is running.
    static int RemainInfiniteSecond();
    /// Extends the running period, or starts one now.
    static void AddInfiniteLife(int seconds, const AubrellPosData& pos);
};

} // namespace lorimel
