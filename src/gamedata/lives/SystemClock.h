/// The game's clock: seconds since 1970-01-01 UTC. As a component of the first scene it also sends the one-second
/// tick, `PassOneSecond`, over the event bus.
#pragma once

#include "engine/time/DateTime.h"
#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

class SystemClock final : public SceneSingleton<SystemClock> {
public:
    static double Now();
    static DateTime SecondToDateTime(double second);
    /// The day of the month, in local time.
    static int Day();

private:
    void OnFixedStep() override;

    double sumTime_ = 0;
};

} // namespace lorimel
