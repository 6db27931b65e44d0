/*
 * Starts a level from a file or from text written in place, over whatever is running. The
 * command's words become a design, which replaces any session in play, and the command then holds
 * on until the new level waits for the player.
 */
#include "debug/DebugConfig.h"
#include "drive/commands/Command.h"
#include "engine/core/Files.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelsManager.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionAssistant.h"
#include "match/session/SessionInfo.h"

namespace lorimel::drive {
namespace {

std::string SourceOf(const std::string& argument)
{
    // Only the ending decides: "a.level" is read from disk, and anything else is taken as the
    // level text itself.
    if (!argument.ends_with(".level"))
        return argument;
    const std::optional<std::string> text = ReadFile(argument);
    if (!text)
        throw Failure("cannot read " + argument);
    return *text;
}

void TryLevel(Driver& driver, const Arguments& arguments)
{
    LevelDesign design = LevelSource::Parse(SourceOf(arguments.Rest(0)));
    design.number = MUserInfoManager::Instance().GetLevel();
    // A guide fits only the board that it was written for.
    DebugConfig::Instance().hideGuide = true;
    // The running session quits before the next one starts; main is null when there is none.
    if (SessionAssistant::main)
        SessionAssistant::main->Quit();
    LevelsManager::Instance().StartLevel(design);
    driver.Insist([] {
        const Checked<SessionInfo> session = SessionInfo::current;
        // Being in play is not enough, as the mode must have reached Wait too.
        const bool waits = session && session->isPlaying && session->rule->GetMode() == PlayingMode::Wait;
        return waits ? "" : "the level does not begin";
    });
}

} // namespace

std::vector<Command> LevelCommands()
{
    return {
        {"try-level SOURCE...", "starts a .level file, or a level written in place, as the player's level", TryLevel},
    };
}

} // namespace lorimel::drive
