/*
 * Builds one game-event record for each LogEvent call, hands it to BIBase::Commit and then repeats
 * the event to Firebase if that service is present. The other three methods work from the event
 * type alone: its display name is the key under which the save marks it as finished. LogEvent
 * neither reads nor sets that mark.
 */
#include "analytics/BIGameEvent.h"

#include "ads/SDK.h"
#include "analytics/BIBase.h"
#include "framework/systems/StorageSubSystem.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

void BIGameEvent::LogEvent(bi::GameEventType eventType, bool isAuto, const std::string& status, std::uint64_t duration,
                           const std::vector<std::string>& objs)
{
    DebugUtil::Log("LogEvent==========:{}", DisplayName(eventType));
    // Reads a missing entry as empty text, so `objs` may hold fewer than three: with two entries,
    // data3 is set to "".
    const auto detail = [&](std::size_t index) { return index < objs.size() ? objs[index] : std::string{}; };
    proto::BiEventLorimel event;
    proto::BiEventLorimel::GameEvent& info = *event.mutable_game_event();
    info.set_game_event_type(ToWire(eventType));
    info.set_data1(detail(0));
    info.set_data2(detail(1));
    info.set_data3(detail(2));
    info.set_status(status);
    info.set_duration(duration);
    info.set_is_auto(isAuto);
    BIBase::Commit(event);

    if (const auto firebase = SDK::GetInstance().Firebase())
        firebase->TrackEvent(DisplayName(eventType), 0, info.data1());
}

bool BIGameEvent::IsFirstBI(bi::GameEventType type)
{
    // Types numbered below 1 count as first steps whatever they are called; from 1 on, the name's
    // prefix decides.
    return static_cast<int>(type) < 1 || DisplayName(type).starts_with("GameEventFte");
}

bool BIGameEvent::IsFirstBIFinished(bi::GameEventType type)
{
    return static_cast<bool>(StorageSubSystem::Instance().mStorageMain().bi.finishedBI.Find(DisplayName(type)));
}

void BIGameEvent::SetFirstBIFinished(bi::GameEventType type)
{
    StorageSubSystem::Instance().mStorageMain().bi.finishedBI.Set(DisplayName(type), static_cast<int>(type));
}

} // namespace lorimel
