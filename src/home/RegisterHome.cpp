/*
 * Makes the home screens known to the rest of the program in one call, in three groups: plain
 * classes, windows, and classes that are listed for the children they bind.
 */
#include "home/RegisterHome.h"

#include "home/chapters/UIChapterSelectColorController.h"
#include "home/chapters/UIChapterSelectController.h"
#include "home/chapters/UIRoomItem.h"
#include "home/ending/GameTobecontinuePanelController.h"
#include "home/ending/UIFinishedRoomSaveShareController.h"
#include "home/extras/CameraControl.h"
#include "home/extras/TemplateLightmapData.h"
#include "home/extras/WaterSurface.h"
#include "home/map/GameLevelSelectionMainController.h"
#include "home/map/RoomTaskStateItem.h"
#include "home/room/UITransitionToBluePrintController.h"
#include "home/screen/RoomTapArea.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/screen/UIItemGroup.h"
#include "home/screen/bubbles/UIBubbleOperationPanel.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void RegisterHome()
{
    RegisterClasses<RoomTapArea, CameraControl, TemplateLightmapData, WaterSurface>();
    // ChapterPagerWindow, the base of the two chapter windows, is not listed; only the concrete
    // windows are.
    RegisterWindows<UIDecorationMainController, UITransitionToBluePrintController, GameTobecontinuePanelController,
                    UIFinishedRoomSaveShareController, GameLevelSelectionMainController, UIChapterSelectController,
                    UIChapterSelectColorController>();
    // UIRoomItem is a card in a list and no window, yet it has a kBoundChildren of its own, whose
    // paths start at a cell inside UIChapterSelect.
    DeclareBoundChildren<RoomTaskStateItem, UIRoomItem, UIItemGroup, UIBubbleOperationPanel>();
}

} // namespace lorimel
