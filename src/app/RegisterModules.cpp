/*
 * Runs the registration of each module in a fixed sequence, once in the life of the process, and
 * ends with the boot component.
 */
#include "app/RegisterModules.h"

#include "ads/RegisterAds.h"
#include "app/MyMain.h"
#include "debug/RegisterDebug.h"
#include "engine/host/RegisterEngine.h"
#include "engine/reflect/ClassRegistry.h"
#include "framework/RegisterFramework.h"
#include "gamedata/RegisterGameData.h"
#include "home/RegisterHome.h"
#include "home/tasks/RegisterTasks.h"
#include "liveops/RegisterLiveOps.h"
#include "match/board/RegisterBoard.h"
#include "match/flow/RegisterFlow.h"
#include "match/pieces/RegisterPieces.h"
#include "match/session/RegisterMatchSession.h"
#include "platform/RegisterPlatform.h"
#include "screens/RegisterScreens.h"
#include "sdk/core/RegisterSdkCore.h"
#include "shop/RegisterShop.h"
#include "ui/RegisterUi.h"

namespace lorimel {

void RegisterModules()
{
    static bool registered = false;
    // The exchange sets the flag before the first module registers and returns its old value. A
    // second Launch in the same process therefore returns here and keeps the classes registered by
    // the first.
    if (std::exchange(registered, true))
        return;
    RegisterEngine();
    RegisterPlatform();
    RegisterSdkCore();
    RegisterFramework();
    RegisterGameData();
    RegisterUi();
    RegisterAds();
    RegisterBoard();
    RegisterHome();
    RegisterMatchSession();
    RegisterPieces();
    RegisterFlow();
    RegisterTasks();
    RegisterScreens();
    RegisterShop();
    RegisterLiveOps();
    RegisterDebug();
    // MyMain belongs to the app itself, so it is registered directly.
    RegisterClasses<MyMain>();
}

} // namespace lorimel
