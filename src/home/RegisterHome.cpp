#include "home/RegisterHome.h"

#include "home/chapters/UIChapterSelectColorController.h"
#include "home/chapters/UIChapterSelectController.h"
#include "home/ending/GameTobecontinuePanelController.h"
#include "home/ending/UIFinishedRoomSaveShareController.h"
#include "home/extras/CameraControl.h"
#include "home/extras/TemplateLightmapData.h"
#include "home/extras/WaterSurface.h"
#include "home/map/GameLevelSelectionMainController.h"
#include "home/room/UITransitionToBluePrintController.h"
#include "home/screen/RoomTapArea.h"
#include "home/screen/UIDecorationMainController.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterHome()
{
    RegisterClasses<RoomTapArea, CameraControl, TemplateLightmapData, WaterSurface>();
    RegisterWindows<UIDecorationMainController, UITransitionToBluePrintController, GameTobecontinuePanelController,
                    UIFinishedRoomSaveShareController, GameLevelSelectionMainController, UIChapterSelectController,
                    UIChapterSelectColorController>();
}

} // namespace lorimel
