/*
 * Ties the second loading screen to the state: Enter starts it, Exit ends it.
 */
#include "framework/states/StateLoading2.h"

#include "ui/window/UISubSystem.h"

namespace lorimel {

void StateLoading2::Enter(Game&)
{
    UISubSystem::Instance().StartLoading2();
}

void StateLoading2::Exit(Game&)
{
    UISubSystem::Instance().EndLoading2();
}

} // namespace lorimel
