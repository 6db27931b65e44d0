/*
 * Passes its Init on to the SDK's AccountManager and has nothing to release.
 */
#include "framework/systems/AccountSubSystem.h"

#include "sdk/online/account/AccountManager.h"

namespace lorimel {

void AccountSubSystem::Init()
{
    AccountManager::Instance().Init();
}

} // namespace lorimel
