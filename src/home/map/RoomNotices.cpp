/*
 * Picks the message box for a closed room by whether that room is only announced.
 */
#include "home/map/RoomNotices.h"

#include "home/progress/RoomLevel.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel::RoomNotices {

void ShowComingSoon()
{
    PopWindowBuilder::Instance().ShowMsgBox("&key.UI_COMINGSOON_Title", "&key.UI_COMINGSOON_Msg",
                                            "&key.UI_COMINGSOON_Button");
}

void ShowWhyClosed(const RoomLevel& room)
{
    // Tested first, because LevelManager never opens an announced room and "locked" would suggest
    // that it can be unlocked.
    if (room.IsToBeContinuedRoomLevel()) {
        ShowComingSoon();
        return;
    }
    PopWindowBuilder::Instance().ShowMsgBox("&key.UI_ROOM_LOCKED_TITLE", "&key.UI_ROOM_LOCKED_CONTENT",
                                            "&key.UI_BUTTON_OK");
}

} // namespace lorimel::RoomNotices
