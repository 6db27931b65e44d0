/*
 * Writes gift messages as JSON text and runs a timer for polling.
 */
#include "ui/feedback/MsgInfoManager.h"

#include "engine/core/Json.h"
#include "engine/time/Time.h"
#include "gamedata/tables/JsonHelper.h"

namespace lorimel {

std::string MsgInfoManager::getMsgIds() const
{
    Json ids = Json::array();
    for (const MsgInfo& message : msgInfos)
        ids.push_back(message.id);
    return ids.dump();
}

std::string MsgInfoManager::sendGift(const std::vector<MsgInfo>& msgs)
{
    return JsonHelper::ArrayToArrayJson(msgs);
}

void MsgInfoManager::update()
{
    constexpr float kPollSeconds = 30;
    // Holds seconds, not a number of frames. At 30 it restarts from 0, and any excess is dropped.
    frame += Time::Delta();
    if (frame >= kPollSeconds)
        frame = 0;
}

} // namespace lorimel
