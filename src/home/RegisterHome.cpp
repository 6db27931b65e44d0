#include "home/RegisterHome.h"

#include "home/ending/GameTobecontinuePanelController.h"
#include "home/ending/UIFinishedRoomSaveShareController.h"
#include "home/extras/TemplateLightmapData.h"
#include "home/extras/WaterSurface.h"
#include "home/room/UITransitionToBluePrintController.h"
#include "home/screen/RoomTapArea.h"
#include "home/screen/UIDecorationMainController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterHome()
{
    RegisterClasses<RoomTapArea, TemplateLightmapData, WaterSurface>();
    RegisterWindows<UIDecorationMainController, UITransitionToBluePrintController, GameTobecontinuePanelController,
                    UIFinishedRoomSaveShareController>();
}

} // namespace lorimel
