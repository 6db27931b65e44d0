/*
 * Swaps the one loaded room for another and moves the game to the state that fits the outcome.
 * Entering destroys the old room, builds the new one, fills it with its saved items and then
 * checks that they have loaded, since that check decides between the home state and the fallback.
 * A delegate set up in the constructor updates whichever room is there.
 */
#include "home/room/RoomManager.h"

#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateInHome.h"
#include "framework/states/StateLoginMain.h"
#include "gamedata/tables/DataUtils.h"
#include "home/progress/LevelManager.h"
#include "home/resources/AutoResDownloader.h"
#include "home/room/Room.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TimerManager.h"

namespace lorimel {

RoomManager::RoomManager()
{
    TimerManager::Instance().AddDelegate([this](float) {
        if (room_)
            room_->Update();
    });
}
RoomManager::~RoomManager() = default;

void RoomManager::EnterRoom(int roomId)
{
    DebugUtil::Log("enter room id ={}", roomId);
    if (!DataUtils::IsIdValid(roomId))
        return;
    if (GetCurrentRoomId() == roomId) {
        room_->SetEnable(true);
        return;
    }

    // Assigning the new room alone would build it while the old one still stood, so the old one
    // goes first.
    ExitRoom();
    room_ = std::make_unique<Room>(roomId);
    room_->ChangeItems(LevelManager::Instance().GetRoomLevel(roomId).GetAllDecoedNodeItems(), true);
    if (IsCurrentRoomReady(true)) {
        Main::Game().ChangeState(StateInHome::Instance());
        return;
    }

    // Models load at once or never, so there is nothing to wait for.
    ExitRoom();
    LevelResVisiter::Instance().DiscardRoomModel(roomId);
    AutoResDownloader::Instance().AllowAgain(roomId);
    Main::Game().ChangeState(StateLoginMain::Instance());
}

void RoomManager::ExitRoom()
{
    room_.reset();
}

int RoomManager::GetCurrentRoomId() const
{
    return room_ ? room_->GetId() : 0;
}

bool RoomManager::IsCurrentRoomReady(bool includeItem) const
{
    return room_ && room_->IsCurrentRoomReady(includeItem);
}

} // namespace lorimel
