/*
 * Sets up the cat, the treasure run and the piggy bank directly in the game's managers, without
 * playing towards them. No frames are run here, so what shows on the screen follows only with
 * later commands. The treasure command builds on itself: a run must be open before its level is
 * set, and the level must be set before a written level is loaded for it.
 */
#include "debug/DebugConfig.h"
#include "drive/commands/Command.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/constants/ConfigKeys.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/level/LevelFile.h"
#include "match/board/source/LevelSource.h"
#include "match/flow/LevelsManager.h"

namespace lorimel::drive {
namespace {

void MeetCat(Driver&, const Arguments&)
{
    ColorUtils::SetColorExtensionData(ColorExtensionDataKey::CanCatIconShow, "true");
}

void SetTreasure(Driver&, const Arguments& arguments)
{
    GameTreasureMgr& treasure = GameTreasureMgr::Instance();
    // A run that is already open is kept. Only a new one gets the run filled with ones.
    if (!treasure.IsOpenTreasureTask()) {
        RandomLevelHelper::Run run;
        run.fill(1);
        treasure.startTreasureTask(run);
    }
    treasure.SetTreasureLevel(arguments.Integer(0));
    if (!arguments.Has(1))
        return;
    // The level id is asked for after SetTreasureLevel, so it belongs to the count just set. The
    // written source is parsed and turned into level file form before loading.
    LevelsManager::Instance().loadLevel(treasure.GetLevel(treasure.GetTreasureLevel()),
                                        LevelFile::Write(LevelSource::Parse(arguments.Rest(1))));
    // This stays on after the command, as nothing here resets it, and is left alone when no source
    // is given.
    DebugConfig::Instance().hideGuide = true;
}

void SetPiggyCoins(Driver&, const Arguments& arguments)
{
    PiggyBankActivityMgr::Instance().m_PiggyBankInfo.SetRewardTotalCount(arguments.Integer(0));
}

} // namespace

std::vector<Command> TreatCommands()
{
    return {
        {"meet-cat", "the story has brought the cat, whose button shows from the next entry into the home", MeetCat},
        {"set-treasure WON [SOURCE...]",
         "opens a treasure run if need be, with that many levels won; a level written in place is its next",
         SetTreasure},
        {"set-piggy-coins COUNT", "puts that many coins in the piggy bank", SetPiggyCoins},
    };
}

} // namespace lorimel::drive
