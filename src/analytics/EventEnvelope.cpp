/*
 * Wraps an analytics message in an envelope that describes the player, the device and the save at
 * that moment. Wrap asks GetCommon for that description, then adds the message as bytes together
 * with its type name. GetCommon reads the stored common record and the live device and account
 * services, so the result depends on storage being initialised first.
 */
#include "analytics/EventEnvelope.h"

#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel::EventEnvelope {

namespace {

// Facebook is tested first, so a player who has bound both Facebook and an email counts as
// Facebook. One with neither is a guest.
PlayerType TypeOfPlayer()
{
    const AccountManager& account = AccountManager::Instance();
    if (account.HasBindFacebook())
        return PlayerType::Facebook;
    return account.HasBindEmail() ? PlayerType::Email : PlayerType::Guest;
}

// Mostly copies the stored record; the player type and the login flag come from the live account.
void DescribePlayer(const StorageCommon& record, proto::BiEvent::Common& common)
{
    common.set_player_id(record.playerId);
    common.set_player_type(ToWire(TypeOfPlayer()));
    common.set_player_name(record.name.Get());
    common.set_player_email(record.email.Get());
    common.set_facebook_id(record.facebookId.Get());
    common.set_facebook_email(record.facebookEmail.Get());
    common.set_facebook_name(record.facebookName.Get());
    common.set_revenue_usd_cents(record.revenueUSDCents);
    common.set_resource_version(record.resVersion.Get());
    common.set_installed_at(record.installedAt);
    common.set_adjust_id(record.adjustId.Get());
    common.set_adid(record.adid.Get());
    common.set_idfa(record.idfa.Get());
    common.set_has_login(AccountManager::Instance().HasLogin());
}

void DescribeDevice(const StorageCommon& record, proto::BiEvent::Common& common)
{
    common.set_platform(ToWire(DeviceHelper::GetPlatform()));
    common.set_client_version(std::to_string(QuorvinNativeBridge::GetVersionCode()));
    common.set_device_id(DeviceHelper::GetDeviceId());
    common.set_device_os_name(DeviceHelper::GetOSName());
    common.set_device_os_version(DeviceHelper::GetOSVersion());
    common.set_device_screen_resolution(DeviceHelper::GetResolution());
    common.set_device_language(DeviceHelper::GetLanguage());
    common.set_device_country(record.country.Get());
    common.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
    common.set_device_model(DeviceHelper::GetDeviceModel());
    common.set_device_type(DeviceHelper::GetDeviceType());
    // A time zone in the record takes precedence, and the device is asked only when there is none.
    common.set_device_timezone(record.timeZone.Empty() ? DeviceHelper::GetTimezone() : record.timeZone.Get());
    common.set_network_type(EnumName(DeviceHelper::GetNetworkStatus()));
    common.set_ip(DeviceHelper::GetLocalIp());
    common.set_has_network(APIManager::Instance().HasNetwork());
}

proto::BiEvent::Common GetCommon()
{
    proto::BiEvent::Common common;
    const StorageManager& storage = StorageManager::Instance();
    const Checked<StorageCommon> record = storage.GetStorage<StorageCommon>();
    // Tested before the record is dereferenced below. An early event is not held back: it goes out
    // with an empty common part, which also lacks the environment and the creation time.
    if (!storage.Inited() || !record) {
        DebugUtil::LogWarning(
            "No BI message should be sent before storage system initialised, please check your logic");
        // The same warning in Chinese, which adds that this event will lack some of its common
        // information.
        DebugUtil::LogWarning("在存档初始化前不应有BI发出，请检查逻辑。此条BI的Common信息中会缺失部分信息。");
        return common;
    }
    DescribePlayer(*record, common);
    DescribeDevice(*record, common);
    common.set_environment("prod");
    // The time of wrapping, not of upload. BIManager sorts by it when it has to drop the oldest
    // events.
    common.set_created_at(DeviceHelper::CurrentTimeMillis());
    common.set_local_version(storage.LocalVersion());
    common.set_remote_version_ack(storage.RemoteVersionACK());
    common.set_remote_version_local(storage.RemoteVersionSYN());
    return common;
}

} // namespace

proto::BiEvent Wrap(const proto::Message& payload)
{
    proto::BiEvent event;
    *event.mutable_common() = GetCommon();
    // The payload is plain bytes, so the type name has to travel with it to tell a reader how to
    // decode them.
    event.set_payload_type(proto::NameOf(payload));
    // Serialised here, so later changes to the caller's message do not reach the event.
    event.set_payload(proto::Serialize(payload));
    return event;
}

} // namespace lorimel::EventEnvelope
