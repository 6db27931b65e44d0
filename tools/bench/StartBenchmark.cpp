#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "framework/states/StateLoading.h"
#include "framework/states/StateLogout.h"

namespace lorimel::bench {

void MeasureFirstStart()
{
    const Launch game;
    Report("first_start_login_screen_ms", RunUntilIn(StateLogout::Instance()));
}

void MeasureSecondStart()
{
    Report("window_ms", MillisSinceStart());
    const Launch game;
    Report("first_frame_ms", RunUntilIn(StateLoading::Instance()));
    Report("login_screen_ms", RunUntilIn(StateLogout::Instance()));
}

} // namespace lorimel::bench
