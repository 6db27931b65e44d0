/*
 * Sends the player's messages to support and fetches the conversation, both through APIManager. A
 * message is first composed from the text, the stored player record and the device's particulars,
 * then kept as the last one sent and copied into the request. A received list replaces the kept
 * one before the caller is told, and a failed request leaves the kept data as it was.
 */
#include "gamedata/online/ContactUsModel.h"

#include "engine/core/RunSingletons.h"
#include "framework/text/TimeUtils.h"
#include "protocol/Wire.h"
#include "protocol/user_complain.pb.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

namespace {

// Reads player and device afresh on each call, so the message shows their state at the time of
// sending. The player's storage record must exist by then, since its pointer is dereferenced at
// once.
proto::UserComplainMessage Compose(const std::string& text)
{
    const StorageCommon& player = *StorageManager::Instance().GetStorage<StorageCommon>();

    proto::UserComplainMessage message;
    message.set_player_id(player.playerId);
    message.set_message(proto::CleanText(text));
    message.set_message_type(proto::UserComplainMessage::COMPLAIN);
    message.set_created_at(TimeUtils::GetTimeStampMilliseconds());
    message.set_revenue_usd_cents(player.revenueUSDCents);
    message.set_device_type(proto::CleanText(DeviceHelper::GetDeviceType()));
    message.set_device_model(proto::CleanText(DeviceHelper::GetDeviceModel()));
    message.set_device_memory(std::to_string(DeviceHelper::GetTotalMemory()));
    message.set_network_type(EnumName(DeviceHelper::GetNetworkStatus()));
    message.set_res_version(player.resVersion.Get());
    message.set_native_version(std::to_string(QuorvinNativeBridge::GetVersionCode()));
    message.set_platform(ToWire(DeviceHelper::GetPlatform()));
    return message;
}

// Callers may pass an empty callback; calling an empty std::function would throw.
void Call(const ContactUsModel::Callback& callback)
{
    if (callback)
        callback();
}

} // namespace

ContactUsModel::ContactUsModel()
    : messageList_{std::make_unique<proto::SListUserComplainMessage>()},
      tempSendMessage_{std::make_unique<proto::UserComplainMessage>()}
{
}

// Defined here because the header has just forward declarations of the messages, and unique_ptr
// needs the complete types to delete them.
ContactUsModel::~ContactUsModel() = default;

ContactUsModel& ContactUsModel::Instance()
{
    return RunSingleton<ContactUsModel>::Instance();
}

void ContactUsModel::GetMessageList(Callback onResult, Callback onError)
{
    APIManager::Instance().Send(
        proto::CListUserComplainMessage{},
        [this, onResult](const proto::SListUserComplainMessage& list) {
            *messageList_ = list;
            // The new list is in place by now, so the callback can read it through MessageList().
            Call(onResult);
        },
        [onError](ErrorCode code, const std::string& reason, const proto::SListUserComplainMessage*) {
            Call(onError);
            DebugUtil::LogError("ContactUs get messageList failed errno = {} errmsg = {}", DisplayName(code), reason);
        });
}

void ContactUsModel::SenMyMessage(const std::string& message, Callback onResult, Callback onError)
{
    *tempSendMessage_ = Compose(message);
    // The request gets its own copy, so a second send may overwrite the kept message without
    // touching this one.
    proto::CSendUserComplainMessage request;
    *request.mutable_message() = *tempSendMessage_;
    APIManager::Instance().Send(
        request, [onResult](const proto::SSendUserComplainMessage&) { Call(onResult); },
        [onError](ErrorCode code, const std::string& reason, const proto::SSendUserComplainMessage*) {
            DebugUtil::LogError("ContactUs send message failed errno = {} errmsg = {}", DisplayName(code), reason);
            Call(onError);
        });
}

} // namespace lorimel
