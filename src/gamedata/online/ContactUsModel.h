/// The player's conversation with support, for the contact-us panel.
#pragma once

#include "protocol/Fwd.h"

#include <functional>
#include <memory>
#include <string>

namespace lorimel {

class ContactUsModel {
public:
    using Callback = std::function<void()>;

    ContactUsModel();
    ~ContactUsModel();

    static ContactUsModel& Instance();

    /// Each request answers through its own callbacks, exactly one of them, on a later frame.
    void GetMessageList(Callback onResult, Callback onError);
    /// Sends the text along with the particulars of the player and the device.
    void SenMyMessage(const std::string& message, Callback onResult, Callback onError);

    /// The conversation as last received.
    const proto::SListUserComplainMessage& MessageList() const { return *messageList_; }
    /// The message last sent.
    const proto::UserComplainMessage& TempSendMessage() const { return *tempSendMessage_; }

private:
    std::unique_ptr<proto::SListUserComplainMessage> messageList_;
    std::unique_ptr<proto::UserComplainMessage> tempSendMessage_;
};

} // namespace lorimel
