#include "app/HeadlessGame.h"
#include "bench/Benchmark.h"
#include "match/board/source/LevelSource.h"
#include "match/session/bot/BareMatch.h"

#include <numeric>

namespace lorimel::bench {
namespace {

constexpr int kAttempts = 10;

/// A full board whose goals take most of its moves, so that some attempts end in a bonus and some in a loss.
std::string FullBoard()
{
    constexpr int kRows = 9;
    std::string source = "moves 25; colors 4; goal R 70, B 70";
    for (int row = 0; row < kRows; ++row)
        source += "; . . . . . . . . .";
    return source;
}

} // namespace

/// Game time over wall time while the bot plays on one core, as it does for the solver.
void MeasureHeadlessSpeed()
{
    HeadlessGame game{{.offline = true}};
    game.Boot();
    const BareMatch match{[&game] { game.RunFrame(); }};
    const LevelDesign design = LevelSource::Parse(FullBoard());

    int seed = 0;
    double gameSeconds = 0;
    const std::vector<double> millis = TimeEach(kAttempts, [&] {
        match.Start(design, ++seed);
        const Playthrough attempt = match.PlayOut();
        if (attempt.outcome == Playthrough::Outcome::Stalled)
            throw std::runtime_error("the bot stalled");
        gameSeconds += attempt.frames * HeadlessGame::kFrameSeconds;
    });
    Report("headless_speed_x", gameSeconds * 1000 / std::reduce(millis.begin(), millis.end()));
}

} // namespace lorimel::bench
