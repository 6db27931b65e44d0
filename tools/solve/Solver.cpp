/*
 * Plays levels with many seeds and prints how often each is won. Solve boots one headless game,
 * loads all the designs and then takes the levels in turn: PlaySeeds runs the attempts in batches
 * through PlayAttempts, and Report prints the tally. The game has to be booted before the first
 * attempt, because the workers are forks that start from its state. Stalls and, on request, levels
 * without a win add up to the number of faults.
 */
#include "solve/Solver.h"

#include "app/HeadlessGame.h"
#include "engine/core/Strings.h"
#include "engine/preferences/Preferences.h"
#include "gamedata/tables/StoreManager.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/LevelsManager.h"
#include "solve/Attempts.h"

#include <fmt/format.h>

#include <span>

namespace lorimel::solve {
namespace {

using Outcome = Playthrough::Outcome;

/// Beyond any budget that a level would be given.
constexpr int kGenerousMoves = 150;

std::shared_ptr<LevelDesign> Load(int level)
{
    if (!LevelsManager::Instance().loadLevel(level))
        throw std::runtime_error(fmt::format("there is no level {}", level));
    // Solve may raise `movesCount` on what it gets from here, and does so on the clone.
    return LevelsManager::Instance().CurrLevelDesign()->Clone();
}

std::vector<int> AllLevels()
{
    std::vector<int> levels;
    for (const TableLevelInfo& row : StoreManager::Instance().LevelInfos())
        levels.push_back(row.id);
    return levels;
}

bool HasWin(std::span<const Attempt> attempts)
{
    return std::ranges::any_of(attempts, [](const Attempt& attempt) { return attempt.result.outcome == Outcome::Won; });
}

std::vector<Attempt> PlaySeeds(const BareMatch& match, const std::shared_ptr<LevelDesign>& design,
                               const SolveOptions& options)
{
    // With `untilWon` a batch is as large as the number of workers, so play stops soon after a
    // win: 20 seeds and 8 jobs make batches of 8, 8 and 4. Otherwise a single batch holds all the
    // seeds.
    const int batchSize = options.untilWon ? options.jobs : options.seeds;
    std::vector<Attempt> attempts;
    while (std::ssize(attempts) < options.seeds && !HasWin(attempts)) {
        const int played = static_cast<int>(attempts.size());
        // The seed depends only on the place in the list, so the number of jobs does not change
        // which seeds are tried first.
        for (int i = played; i < std::min(played + batchSize, options.seeds); ++i)
            attempts.push_back({design, static_cast<std::uint64_t>(options.firstSeed + i)});
        // Only the new attempts are passed on. The span is made after the vector has grown, since
        // growth may move its elements.
        PlayAttempts(match, std::span{attempts}.subspan(played), options.jobs,
                     options.needed ? BareMatch::End::AtGoals : BareMatch::End::AfterBonus);
    }
    return attempts;
}

/// Gives the stalls.
int Report(int level, int budget, std::span<const Attempt> attempts, bool needed)
{
    int stalls = 0;
    std::vector<int> moves;
    for (const Attempt& attempt : attempts) {
        if (attempt.result.outcome == Outcome::Won)
            moves.push_back(attempt.result.moves);
        if (attempt.result.outcome == Outcome::Stalled) {
            ++stalls;
            fmt::print(stderr, "Level {} stalls with seed {}, after {} moves.\n", level, attempt.seed,
                       attempt.result.moves);
        }
    }
    std::ranges::sort(moves);
    // With `needed` the bot plays past the budget, so a win may have taken too many moves to
    // count. For a budget of 30 and wins in 28 and 41 moves, `wins` is 1, but both numbers are
    // listed.
    const auto wins = std::ranges::count_if(moves, [budget](int used) { return used <= budget; });

    fmt::print("{} {} {} {}", level, wins, attempts.size(), stalls);
    if (needed)
        fmt::print(" moves {} needed {}", budget, fmt::join(moves, " "));
    fmt::print("\n");
    // Shows each level as soon as it is done, even when the output goes to a pipe.
    std::fflush(stdout);
    return stalls;
}

} // namespace

std::vector<int> ParseLevels(const std::string& text)
{
    std::vector<int> levels;
    for (const std::string& range : Split(text, ',')) {
        const std::vector<std::string> ends = Split(range, '-');
        // A single number such as "35" has one end, which serves as first and last. "5-1" and
        // "1-2-3" are refused. Order and repeats are kept, so "3,1-3" gives 3, 1, 2, 3.
        const std::optional<int> first = ParseNumber<int>(ends.front());
        const std::optional<int> last = ParseNumber<int>(ends.back());
        if (ends.size() > 2 || !first || !last || *first < 1 || *last < *first)
            throw std::invalid_argument("write the levels as 1-20,35");
        for (int level = *first; level <= *last; ++level)
            levels.push_back(level);
    }
    return levels;
}

int Solve(const SolveOptions& options)
{
    HeadlessGame game{{.offline = true}};
    game.Boot();
    // From here on the save lives in memory, so that the workers share no file.
    Preferences::Close();
    const BareMatch match{[&game] { game.RunFrame(); }};

    std::vector<int> levels = options.levels.empty() ? AllLevels() : options.levels;
    // With 3 shards, shard 1 keeps the levels 1, 4, 7 and so on. The shares do not overlap and
    // together cover the whole list.
    std::erase_if(levels, [&](int level) { return level % options.shards != options.shard; });
    std::vector<std::shared_ptr<LevelDesign>> designs;
    // Everything is loaded before play begins, so a missing level throws before time is spent on
    // the others.
    std::ranges::transform(levels, std::back_inserter(designs), Load);

    int faults = 0;
    for (const std::shared_ptr<LevelDesign>& design : designs) {
        // Read before the line below raises it, because Report judges the wins by the real budget.
        const int budget = design->movesCount;
        if (options.needed)
            design->movesCount = std::max(budget, kGenerousMoves);

        const std::vector<Attempt> attempts = PlaySeeds(match, design, options);
        faults += Report(design->number, budget, attempts, options.needed);
        // With `needed` set as well, a win past the budget is enough here.
        if (options.untilWon && !HasWin(attempts)) {
            ++faults;
            fmt::print(stderr, "Level {} is never won.\n", design->number);
        }
    }
    return faults;
}

} // namespace lorimel::solve
