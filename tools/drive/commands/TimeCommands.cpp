/*
 * Moves game time on by running frames or by advancing the clock, and requests a restart.
 */
#include "drive/commands/Command.h"

#include "engine/host/Application.h"

namespace lorimel::drive {
namespace {

void Wait(Driver& driver, const Arguments& arguments)
{
    driver.Wait(arguments.Number(0));
}

void SkipTime(Driver& driver, const Arguments& arguments)
{
    // The whole jump falls into the single step that follows: 3600 seconds pass with one frame
    // run, where Wait would run the game throughout.
    driver.GetClock().Advance(arguments.Number(0));
    driver.Step();
}

void Pause(Driver& driver, const Arguments& arguments)
{
    Application::SetPaused(true);
    // The clock has to move between the two SetPaused calls, so that the time passes while the
    // game is paused.
    driver.GetClock().Advance(arguments.Number(0));
    Application::SetPaused(false);
    driver.Step();
}

void Restart(Driver& driver, const Arguments&)
{
    driver.RequestRestart();
}

} // namespace

std::vector<Command> TimeCommands()
{
    return {
        {"wait SECONDS", "runs the game for that long", Wait},
        {"skip-time SECONDS", "moves the clock on without running the game", SkipTime},
        {"pause SECONDS", "puts the game in the background for that long", Pause},
        {"restart", "quits, and goes on in a new process with the same data folder and clock", Restart},
    };
}

} // namespace lorimel::drive
