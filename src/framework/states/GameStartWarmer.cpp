/*
 * Hands the state machine of Main::Game() to StateLoading when started.
 */
#include "framework/states/GameStartWarmer.h"

#include "framework/states/StateLoading.h"

namespace lorimel {

void GameStartWarmer::Start()
{
    Main::Game().ChangeState(StateLoading::Instance());
}

} // namespace lorimel
