/*
 * Yields the editor's restart routine when the simulator flag is set and an editor exists;
 * otherwise finishes without yielding.
 */
#include "match/session/bot/Simulator.h"

#include "match/board/editor/LevelEditorAssistant.h"
#include "match/session/bot/MovesConfig.h"

namespace lorimel {

Routine Simulator::Restart(bool won, int remainMoves)
{
    if (MovesConfig::Instance().isSimulator && LevelEditorAssistant::main)
        co_yield LevelEditorAssistant::main->RestartGame(won, remainMoves);
}

} // namespace lorimel
