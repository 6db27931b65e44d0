/// Gives lives back on the clock's tick. It works from stored times, so the lives that fell due while the game was
/// closed all arrive with the first tick.
#pragma once

#include "framework/singleton/BaseManager.h"
#include "gamedata/lives/MLife.h"

namespace lorimel {

class MLifeManager final : public BaseManager<MLifeManager> {
public:
    void Init() override;

    bool InfiniteLife() const { return MLife::InfiniteLife(); }
    int RemainInfiniteSecond() const { return MLife::RemainInfiniteSecond(); }
    bool LifeFull() const;

    /// Seconds until the next life; 0 when none is missing.
    int RemainRecoverSecond() const;
    int GetCurCD() const { return RemainRecoverSecond(); }

    /// Starts the wait for a life now, unless the clock was set back to before its stored start.
    void StartCountDown();
    void ResetCountDown();

    void PassOneSecond();
};

} // namespace lorimel
