/*
 * Completes an analytics message with the state shared by all records and passes it to the event
 * manager. Callers fill in the payload and then call Commit, which adds the player's and the
 * room's state, sends the message and logs a short summary. SetPlayerState is separate from the
 * room part, so it can also be used alone.
 */
#include "analytics/BIBase.h"

#include "analytics/BIManager.h"
#include "analytics/BIMonetizationIAP.h"
#include "engine/core/Strings.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/text/LocalizationManager.h"
#include "home/progress/LevelManager.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

namespace {

void SetRoomState(proto::BiEventLorimel::Common& common)
{
    // Events are sent from the first registration on, when the home does not exist yet.
    const int roomId = LevelManager::HasInstance() ? LevelManager::Instance().GetCurrentRoomId() : -1;
    // Without a level manager the id is sent as -1. The completion count below is set only for a
    // valid id, since looking up the room's level needs one.
    common.set_current_house_id(roomId);
    if (DataUtils::IsIdValid(roomId))
        common.set_current_house_completion(
            LevelManager::Instance().GetRoomLevel(roomId).GetAllDecoedNodeItems().size());
}

// Used only for the log line. A payload without a case here gives an empty summary, but the event
// has been sent all the same.
std::string Summary(const proto::BiEventLorimel& event)
{
    using Event = proto::BiEventLorimel;
    // The payload is a protobuf oneof, so at most one case is set.
    switch (event.payload_case()) {
    case Event::kMatchLevel:
        return "-------------- MatchLevel";
    case Event::kDecoration:
        return "-------------- Decoration";
    case Event::kGameEvent:
        return "--------------GameEvent: " + DisplayName(bi::GameEventType{event.game_event().game_event_type()});
    case Event::kItemChange:
        return "--------------ItemChange: " + DisplayName(bi::ItemChangeReason{event.item_change().reason()});
    case Event::kMonetizationAdEvent:
        return "--------------MonetizationAdEvent: " +
               DisplayName(bi::MonetizationAdEventPlacement{event.monetization_ad_event().placement()});
    case Event::kMonetizationIapEvent:
        return "--------------MonetizationIapEvent: " +
               DisplayName(bi::MonetizationIAPEventPlacement{event.monetization_iap_event().placement()});
    default:
        return "";
    }
}

} // namespace

void BIBase::Commit(proto::BiEventLorimel& event)
{
    // Both state calls write into the same common part and must come before SendEvent. Values are
    // read at commit time, so a balance changed just before the call is reported as changed.
    SetPlayerState(*event.mutable_common());
    SetRoomState(*event.mutable_common());
    BIManager::Instance().SendEvent(event);
    DebugUtil::Log("BILog: {}-------------- Common", Summary(event));
}

void BIBase::SetPlayerState(proto::BiEventLorimel_Common& common)
{
    const MUserInfoManager& player = MUserInfoManager::Instance();
    common.set_coin(player.GetCoins());
    common.set_star(player.GetStars());
    common.set_energy(player.GetEnergys());
    common.set_max_match3_level(player.GetLevel());
    // The text "locale" is cut out of the locale's name wherever it occurs, and the rest is sent.
    common.set_setting_language(ReplaceAll(LocalizationManager::Instance().CurrentLocale(), "locale", ""));
    common.set_offline(!APIManager::Instance().HasNetwork());
}

bi::Item BIBase::ResourceId2BIItem(GoodId id)
{
    // Only these three kinds reach the converter. For others the log entry is the only sign that
    // the returned coin item is a fallback.
    if (id == GoodId::Coin || id == GoodId::Star || id == GoodId::Energy)
        return BIMonetizationIAP::ConvertGoodToItem(id);
    DebugUtil::LogError("ResourceId2BIItem: no bi item for resource {0}", EnumName(id));
    return bi::Item::Coin;
}

} // namespace lorimel
