#include "app/Launch.h"
#include "bench/Benchmark.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoading.h"
#include "framework/states/StateLogout.h"

#include <thread>

namespace lorimel::bench {
namespace {

/// At the pace of a display, since the loading bar moves by frames. Gives the time at which the state was drawn.
double RunUntilIn(const FSMState<Game>& state)
{
    constexpr double kPatienceMillis = 30'000;
    constexpr std::chrono::microseconds kFrame{16'667};

    while (MillisSinceStart() < kPatienceMillis) {
        const auto due = std::chrono::steady_clock::now() + kFrame;
        RunWholeFrame();
        if (Main::HasGame() && Main::Game().IsIn(state))
            return MillisSinceStart();
        std::this_thread::sleep_until(due);
    }
    throw std::runtime_error("the game does not get there");
}

} // namespace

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
