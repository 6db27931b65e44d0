/*
 * Turns the shared Info record into a decoration event and sends it through BIBase. For entering a
 * room or changing a style, Commit first works out a count from counters in the saved storage and
 * writes it into Info. Each such commit can therefore change saved data as well as report it.
 */
#include "analytics/BIDecoration.h"

#include "analytics/BIBase.h"
#include "framework/systems/StorageSubSystem.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

namespace {

// An id that has no entry starts from 0, so its first call stores and returns 1.
int CountOneMore(StorageDictionary<std::string, int>& counters, int id)
{
    const std::string key = std::to_string(id);
    const int count = counters.GetOr(key, 0) + 1;
    counters.Set(key, count);
    return count;
}

} // namespace

void BIDecoration::Commit()
{
    // With a task set, the entry is reported as 1 and the saved counter stays untouched. With
    // roomTask 0 the counter moves: a stored 2 becomes 3, and 3 is reported.
    if (Info.feature == "enter_room")
        Info.roomEnterTime = Info.roomTask != 0 ? 1 : AddRoomEnterCountAfterFinished(Info.roomId);
    else if (Info.feature == "change_style")
        Info.itemChangeTime = AddNodeChangeCountAfterFinished(Info.roomItemId);

    proto::BiEventLorimel event;
    proto::BiEventLorimel::Decoration& record = *event.mutable_decoration();
    record.set_feature(Info.feature);
    record.set_room_id(Info.roomId);
    record.set_room_enter_time(Info.roomEnterTime);
    record.set_room_task(Info.roomTask);
    record.set_room_item_id(Info.roomItemId);
    record.set_item_style_id(Info.itemStyleId);
    record.set_item_decision_time(Info.itemDecisionTime);
    record.set_item_change_time(Info.itemChangeTime);
    BIBase::Commit(event);
}

int BIDecoration::AddRoomEnterCountAfterFinished(int roomId)
{
    return CountOneMore(StorageSubSystem::Instance().mStorageMain().bi.enterRoomCountAfterFinished, roomId);
}

int BIDecoration::AddNodeChangeCountAfterFinished(int nodeId)
{
    return CountOneMore(StorageSubSystem::Instance().mStorageMain().bi.changeNodeCountAfterFinished, nodeId);
}

} // namespace lorimel
