#include "drive/commands/Command.h"

#include "drive/BoardAim.h"
#include "drive/Campaign.h"
#include "match/board/Slot.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/Bot.h"

namespace lorimel::drive {
namespace {

/// Long enough for a level to open, or for its bonus to run.
constexpr float kLevelPatienceSeconds = 180;
/// The board takes no input in the first moment of play, and a guide takes one to put up its next step.
constexpr float kGlanceSeconds = 0.3f;
/// A piece that arrives late may still turn the loss into a win.
constexpr float kLossIsFinalSeconds = 2;

Handle<LevelRule> RunningRule()
{
    return SessionInfo::current ? SessionInfo::current->rule : nullptr;
}

void TapCell(Driver& driver, const Arguments& arguments)
{
    const int2 position{arguments.Integer(0), arguments.Integer(1)};
    Bot bot;
    driver.Insist([&] { return IsAiming() || bot.WatchBoard() ? "" : "it is not the player's turn"; },
                  kLevelPatienceSeconds);
    const Handle<Slot> cell = Slot::HasSlot(position);
    if (!cell)
        throw Failure("the board has no such cell");

    driver.Wait(kGlanceSeconds);
    driver.Insist([&] { return AimAtCell(*cell).objection; });
    driver.Tap(AimAtCell(*cell).point);
}

void PlayLevel(Driver& driver, const Arguments&)
{
    // A lost level keeps its rule until the next one starts.
    driver.Insist(
        [] { return SessionInfo::current && SessionInfo::current->isPlaying ? "" : "no level is being played"; },
        kLevelPatienceSeconds);
    const Handle<LevelRule> rule = RunningRule();

    Bot bot;
    float secondsWithoutAMove = 0;
    float secondsLost = 0;
    while (rule && rule->GetMode() != PlayingMode::NA && secondsLost < kLossIsFinalSeconds) {
        if (secondsWithoutAMove > kLevelPatienceSeconds)
            throw Failure("the level is stuck in the mode " + EnumName(rule->GetMode()));

        const int usedMoves = rule->UsedMoves;
        float seconds = Driver::kFrameSeconds;
        if (const std::optional<Vec2> point = AimAtMove(bot)) {
            driver.Tap(*point);
            seconds = kGlanceSeconds;
        }
        driver.Wait(seconds);

        secondsWithoutAMove = rule && rule->UsedMoves == usedMoves ? secondsWithoutAMove + seconds : 0;
        secondsLost = rule && rule->GetMode() == PlayingMode::YouLose ? secondsLost + seconds : 0;
    }
}

void PlayThrough(Driver& driver, const Arguments& arguments)
{
    Campaign campaign{driver};
    if (arguments.Has(0))
        campaign.PlayPast(arguments.Integer(0));
    else
        campaign.PlayToTheEnd();
}

void PlayFor(Driver& driver, const Arguments& arguments)
{
    Campaign{driver}.PlayFor(arguments.Number(0));
}

} // namespace

std::vector<Command> PlayCommands()
{
    return {
        {"tap-cell X Y", "taps a cell once the board is at rest; 0 0 is the bottom left", TapCell},
        {"play-level", "the bot plays the open level until it is won or lost, obeying guides", PlayLevel},
        {"play-through [LEVEL]", "plays levels and tasks by taps alone, until that level is won or nothing is left",
         PlayThrough},
        {"play-for SECONDS", "plays levels and tasks by taps alone, from wherever the game stands, for that long",
         PlayFor},
    };
}

} // namespace lorimel::drive
